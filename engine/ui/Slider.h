#pragma once
#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

// A bar whose value always lies in [minValue, maxValue]; changing a bound re-clamps the value.
class Slider : public Component {
public:
    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetValue(float v) { value_ = std::clamp(v, min_, std::max(min_, max_)); }
    void SetMinValue(float v) {
        min_ = v;
        SetValue(value_);
    }
    void SetMaxValue(float v) {
        max_ = v;
        SetValue(value_);
    }
    // Position of the value between the bounds, 0 to 1.
    float normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

    bool interactable = true;

private:
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine
