#pragma once
#include "engine/core/Component.h"

// A fan beside the track: pushes the runner sideways as it passes and stops the body as it
// leaves, so the push is a nudge rather than a drift.
class fanMove : public engine::Component {
public:
    enum class direction { left = 0, right = 1 };

    direction Move = direction::left;
    float power = 0.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
