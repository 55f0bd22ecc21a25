#pragma once
#include "engine/core/Component.h"

// The show window: pickups show their item model only while they are inside this volume, and
// "parts" objects that enter it switch their children on for good.
class activeObj : public engine::Component {
public:
    // Physics, as a collider enters and leaves the window (order and rules: engine::Component);
    // its kinematic body is what lets the static pickups pair with it. Enter shows a pickup
    // ("obs") or switches a "parts" object's children on; Exit hides the pickup again. A pickup
    // eaten or switched off inside the window leaves without an Exit, so Exit cannot be relied on
    // to see every pickup out.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
