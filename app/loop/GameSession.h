#pragma once
#include <memory>
#include <string>

#include "app/cli/Options.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

// The engine as the frame loop starts it for either front end: the game's build list, the
// store, the seed, and the scene-load lines of --print-events.
std::unique_ptr<engine::Engine> MakeGameEngine(const Options& options, std::unique_ptr<engine::SettingsStore> store);

// Builds the scene --scene names (the splash by default); false with *error for an unknown one.
bool BootFirstScene(engine::Engine& game, const Options& options, std::string* error);
