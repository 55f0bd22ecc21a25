#pragma once
#include "engine/core/Component.h"

// A spinner: turns its platform about the vertical axis at rotSpeed degrees a second.
class rotate : public engine::Component {
public:
    float rotSpeed = 3.0f;

    void OnEnable() override;
    void Update() override;

    float angle() const { return yRotation; }

private:
    float yRotation = 0.0f;
};
