/*
 * Derives the pixels per canvas unit from the ratio of screen to reference size, with 1 as the
 * answer when no enabled scaler applies.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float CanvasScaler::ScaleFactor(glm::vec2 screen) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    const glm::vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(ratio.x, ratio.y);
        case ScreenMatchMode::Shrink:
            return std::max(ratio.x, ratio.y);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A weighted geometric mean: ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which cancel to
    // a factor of 1.
    return std::exp2((1.0f - match) * std::log2(ratio.x) + match * std::log2(ratio.y));
}

float CanvasScaler::FactorOf(const GameObject& canvas, glm::vec2 screen) {
    const CanvasScaler* scaler = canvas.GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->ScaleFactor(screen) : 1.0f;
}

}  // namespace engine
