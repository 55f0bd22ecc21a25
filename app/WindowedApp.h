#pragma once
#include <filesystem>
#include <memory>

#include "app/InputPlayer.h"
#include "app/Options.h"

namespace engine {
class SettingsStore;
}

// The windowed game: an SDL2 window drawn with OpenGL, the mouse or a finger as the pointer,
// P / Escape to pause, M to mute, F12 for a screenshot. Frames take their measured time
// (at most 0.1 s) and are paced to 60 a second. Without a display it prints one line saying
// how to run headless and returns non-zero. Returns the process exit code.
int RunWindowed(const Options& options, InputPlayer input, const std::filesystem::path& dataDir,
                std::unique_ptr<engine::SettingsStore> store);
