/*
 * Keeps a number between two bounds. Both bound setters finish in SetValue, the one place that
 * clamps, so a moved bound takes the value along.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
bool Refuse(const Slider& slider, const char* what, float v) {
    // NaN compares false with everything and would slip through the clamp.
    if (!std::isnan(v)) return false;
    Log::Warning(std::string("Slider ") + slider.gameObject().name + ": " + what + " NaN ignored");
    return true;
}
}  // namespace

void Slider::SetValue(float v) {
    if (Refuse(*this, "value", v)) return;
    // With crossed bounds the minimum wins, so the value stays defined.
    value_ = std::clamp(v, min_, std::max(min_, max_));
}

void Slider::SetMinValue(float v) {
    if (Refuse(*this, "minimum", v)) return;
    min_ = v;
    // Raising the minimum to 5 lifts a value of 2 to 5.
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    if (Refuse(*this, "maximum", v)) return;
    max_ = v;
    SetValue(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

}  // namespace engine
