// SPDX-License-Identifier: MIT
#pragma once
#include <span>
#include <string>
#include <vector>

namespace engine {

// Characters from `first` to `last`, both included.
struct CodepointRange {
    unsigned first, last;
};

// The font files to draw texts with, best first: the game's own face (Comfortaa Bold) when the
// system has it, else the system's pick for that name; then faces that cover what the first
// lacks of `needed`. Found through fontconfig where the build has it, else among the usual
// Comfortaa and DejaVu Sans places. Empty when no usable font is found.
std::vector<std::string> FindFontFiles(std::span<const CodepointRange> needed);

}  // namespace engine
