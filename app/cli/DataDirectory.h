#pragma once
#include <filesystem>
#include <string>

// Where saved progress lives by default: $XDG_DATA_HOME/bellybash, else ~/.local/share/bellybash.
// Returns an empty path and sets *error when neither variable is usable.
std::filesystem::path DefaultDataDirectory(std::string* error);
