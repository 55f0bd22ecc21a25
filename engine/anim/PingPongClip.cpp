/*
 * Folds time into a triangle wave between two values, which needs the positive period that Problem
 * checks for.
 */
#include "engine/anim/PingPongClip.h"

#include <cmath>

namespace engine {

float PingPongClip::Sample(float seconds) const {
    float phase = std::fmod(seconds, period) / period;
    if (phase < 0.0f) phase += 1.0f;
    // With period 2, second 1.5 is phase 0.75 and sweep 0.5, halfway back.
    const float sweep = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
    return from + (to - from) * sweep;
}

const char* PingPongClip::Problem() const {
    if (!std::isfinite(from) || !std::isfinite(to)) return "the end values must be numbers";
    if (!(period > 0.0f) || !std::isfinite(period)) return "the period must be a positive number of seconds";
    return "";
}

}  // namespace engine
