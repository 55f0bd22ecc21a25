// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>

// Where the game keeps what is not progress and not settings: the log and a crash report.
// $XDG_STATE_HOME/bellybash (an absolute XDG_STATE_HOME only), else ~/.local/state/bellybash;
// empty when neither HOME nor XDG_STATE_HOME says where.
std::filesystem::path DefaultStateDirectory();
