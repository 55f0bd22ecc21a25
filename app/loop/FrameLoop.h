#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/cli/Options.h"
#include "app/loop/FrontEnd.h"
#include "app/recording/InputPlayer.h"

namespace engine {
class SettingsStore;
}

// The one frame loop of the executable, whichever front end shows it: sets up the SDK, starts
// the engine and boots the first scene, then each frame feeds the input script and the built-in
// player, ticks the SDK, steps the engine and hands the frame to the front end. Ends at --frames,
// when the player closes the window, or once --autoplay has played its --levels; then prints the
// dumps asked for. Returns the process exit code.
int RunFrames(const Options& options, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store);

// Prints "bellybash: <message>" to stderr; returns the failure exit code.
int Fail(const std::string& message);
