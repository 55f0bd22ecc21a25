#pragma once
#include "engine/core/Component.h"

// A fan beside the track: pushes the runner sideways as it passes and stops the body as it
// leaves, so the push is a nudge rather than a drift.
class fanMove : public engine::Component {
public:
    enum class direction { left = 0, right = 1 };

    direction Move = direction::left;
    float power = 0.0f;

    // Physics, as the runner enters and leaves the fan's air (order and rules: engine::Component);
    // other colliders are ignored. Enter pushes the runner sideways (Walking_Player::FanMove),
    // Exit stops its body. A runner switched off inside the air gets no Exit.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
