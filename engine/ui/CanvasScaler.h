#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Sits beside a root Canvas and sizes its units to the screen: a layout made for the reference
// resolution keeps its proportions on any window. Without a scaler a canvas unit is one pixel.
//
// MatchWidthOrHeight blends the width and height ratios (0 follows the width, 1 the height,
// in log space so 0.5 treats both alike); Expand takes the smaller ratio, so the whole
// reference area always fits and the canvas grows along the longer side; Shrink the larger.
class CanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    glm::vec2 referenceResolution{540.0f, 960.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen of `screen` pixels; 1 for a degenerate size.
    float ScaleFactor(glm::vec2 screen) const;
    // The factor of the scaler on `canvas`, 1 when it has none.
    static float FactorOf(const GameObject& canvas, glm::vec2 screen);
};

}  // namespace engine
