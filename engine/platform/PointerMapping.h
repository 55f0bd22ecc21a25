#pragma once
#include <glm/glm.hpp>

namespace engine {

// Where a window-system pointer lands in the engine's screen pixels (the drawable's pixels,
// origin bottom-left). Mouse positions come in window points, top-left origin; fingers come
// as 0..1 fractions of the window. On a high-DPI display the drawable has more pixels than the
// window has points.
struct PointerMapping {
    glm::ivec2 windowSize{540, 960};
    glm::ivec2 drawableSize{540, 960};

    glm::vec2 FromWindowPoint(float x, float y) const;
    glm::vec2 FromFingerFraction(float fx, float fy) const;
};

}  // namespace engine
