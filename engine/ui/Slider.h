#pragma once
#include "engine/core/Component.h"

namespace engine {

// A bar whose value always lies in [minValue, maxValue]; changing a bound re-clamps the value.
// Game code treats a slider as a clamped number as much as a widget, so the clamp is the point.
class Slider : public Component {
public:
    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // A value outside the bounds is clamped; NaN is refused with a warning and changes nothing.
    void SetValue(float v);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // Position of the value between the bounds, 0 to 1 (0 when the bounds are equal or crossed).
    float normalizedValue() const;

    bool interactable = true;

private:
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine
