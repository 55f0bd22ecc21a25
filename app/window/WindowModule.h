#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/cli/Options.h"
#include "app/loop/FrontEnd.h"

// The windowed front end lives in a module of its own (bellybash-window.so beside the
// executable) with the platform layer and the window, GL and sound libraries, so a headless run
// never loads them. The module uses the executable's engine; it is loaded when a window is asked
// for and stays loaded for the rest of the process.
inline constexpr const char* kWindowModuleFile = "bellybash-window.so";
inline constexpr const char* kWindowModuleEntry = "bellybash_open_window";

// What the module's entry point is: the window's front end, or null with *error.
using OpenWindowEntry = FrontEnd* (*)(const Options& options, const std::filesystem::path& dataDir, std::string* error);

inline constexpr const char* kErrorBoxEntry = "bellybash_show_error_box";
using ShowErrorBoxEntry = bool (*)(const char* line);

// Loads the module and shows `line` in SDL's simple message box until the player closes it;
// false when the module or the box (no display) cannot be had.
bool ShowErrorBox(const std::string& line);

// Loads the module and opens the window; null with *error when either fails.
std::unique_ptr<FrontEnd> OpenWindowedFrontEnd(const Options& options, const std::filesystem::path& dataDir,
                                               std::string* error);
