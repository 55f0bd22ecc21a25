#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine {

// A rectangle of the desktop in screen points (a display's usable area, a window).
struct DesktopRect {
    glm::ivec2 position{0, 0};
    glm::ivec2 size{0, 0};
};

// The game's portrait window on a display: nine tenths of the usable height at 9:16, narrowed
// (keeping the shape) when the display is not wide enough, centred.
DesktopRect FitPortrait(const DesktopRect& usable);

// Whether a remembered window still lies wholly on one of the displays (a display may have gone,
// or shrunk, since the last run).
bool FitsOnADisplay(const DesktopRect& window, const std::vector<DesktopRect>& displays);

}  // namespace engine
