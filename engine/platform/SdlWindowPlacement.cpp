/*
 * Works out window rectangles by arithmetic alone, calling no window system: one function shapes
 * and centres a portrait window, the other checks a rectangle against a display list.
 */
#include "engine/platform/SdlWindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace engine {

DesktopRect FitPortrait(const DesktopRect& usable) {
    constexpr float kHeightShare = 0.9f;
    constexpr float kAspect = 9.0f / 16.0f;  // width over height
    // A usable area of 1920x1080 gives height 972 and width 546.75, rounded to 547, at offset
    // (686, 54).
    float height = static_cast<float>(usable.size.y) * kHeightShare;
    float width = height * kAspect;
    const float widest = static_cast<float>(usable.size.x) * kHeightShare;
    if (width > widest) {
        width = widest;
        height = width / kAspect;
    }
    DesktopRect r;
    r.size = {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
    r.position = usable.position + (usable.size - r.size) / 2;
    return r;
}

bool FitsOnADisplay(const DesktopRect& w, const std::vector<DesktopRect>& displays) {
    // An empty window is rejected first, since a zero-size rectangle would pass the edge tests
    // below.
    if (w.size.x < 1 || w.size.y < 1) return false;
    return std::any_of(displays.begin(), displays.end(), [&](const DesktopRect& d) {
        return w.position.x >= d.position.x && w.position.y >= d.position.y &&
               w.position.x + w.size.x <= d.position.x + d.size.x && w.position.y + w.size.y <= d.position.y + d.size.y;
    });
}

}  // namespace engine
