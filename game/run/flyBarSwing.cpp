/*
 * Folds elapsed time into a triangle wave: with a period of 0.4, 0.1 s gives 50, 0.2 s gives 100
 * and 0.3 s gives 50 again.
 */
#include "game/run/flyBarSwing.h"

#include <cmath>

#include "engine/core/Time.h"

float flyBarSwing::ValueAt(float seconds, float period) {
    if (period <= 0.0f) return 0.0f;
    const float phase = std::fmod(seconds, period) / period;  // 0..1 through one sweep and back
    return (phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f) * 100.0f;
}

void flyBarSwing::Update() {
    elapsed += engine::Time::deltaTime();
    if (slider) slider->SetValue(ValueAt(elapsed, period));
}
