#pragma once
#include "engine/anim/Axis.h"

namespace engine {

// Sweeps one local coordinate of an object from `from` to `to` and back, linearly; one sweep
// there and back takes `period` seconds.
struct PingPongClip {
    Axis axis = Axis::X;
    float from = -0.5f;
    float to = 0.5f;
    float period = 1.0f;

    // The coordinate `seconds` into the clip (any non-negative time; the clip repeats).
    float Sample(float seconds) const;
    // Empty when the clip can be played, else why not.
    const char* Problem() const;
};

}  // namespace engine
