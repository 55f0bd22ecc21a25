#pragma once

// Where a big jump comes down, worked out from the jump's rules and the runner's body
// (RunnerPhysics.h) rather than by playing it. Distances run along the track from the point
// where the runner touches the pad; times are game time.
struct JumpFlight {
    float force = 0.0f;    // the upward impulse
    float speed = 0.0f;    // the follow speed that carries it on
    float seconds = 0.0f;  // from the touch to the touchdown
    float distance = 0.0f;
};

// The jump that a health display of `display` gives.
JumpFlight BigJumpFlight(float display);

// The shortest and the longest of all jumps, over every health display.
struct JumpReach {
    float shortest = 0.0f;
    float longest = 0.0f;
};
JumpReach BigJumpReach();
