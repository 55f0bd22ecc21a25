#pragma once
#include "engine/core/Component.h"

// The show window: pickups show their item model only while they are inside this volume, and
// "parts" objects that enter it switch their children on for good.
class activeObj : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
