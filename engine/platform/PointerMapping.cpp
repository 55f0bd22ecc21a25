/*
 * Scales pointer positions to drawable pixels and flips y, because both inputs count down from the
 * top while the result counts up from the bottom.
 */
#include "engine/platform/PointerMapping.h"

#include <algorithm>

namespace engine {

glm::vec2 PointerMapping::FromWindowPoint(float x, float y) const {
    // A window of zero size counts as one point, so the division stays finite.
    const glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    const glm::vec2 drawable(drawableSize);
    const glm::vec2 scale = drawable / window;
    return {x * scale.x, drawable.y - y * scale.y};
}

glm::vec2 PointerMapping::FromFingerFraction(float fx, float fy) const {
    const glm::vec2 drawable(drawableSize);
    return {std::clamp(fx, 0.0f, 1.0f) * drawable.x, (1.0f - std::clamp(fy, 0.0f, 1.0f)) * drawable.y};
}

}  // namespace engine
