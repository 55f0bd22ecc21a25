// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <vector>

namespace engine {
class SdlWindow;
}

// The game's icon as RGBA pixels, decoded from the PNG that the build made from
// packaging/bellybash.svg (the source of the installed icons too).
struct IconImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Empty when the build had no rsvg-convert to make the PNG, or in a page (no window icon there).
IconImage WindowIconImage();

// Gives the window that icon; a window without one keeps the desktop's default.
void SetWindowIcon(engine::SdlWindow& window);
