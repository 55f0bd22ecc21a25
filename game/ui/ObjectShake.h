#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

// Pulses or shakes an upgrade button. Fields only for now; the upgrade work fills in the pulse
// and the shake.
class ObjectShake : public engine::Component {
public:
    glm::vec3 originPosition{0.0f};
    glm::quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float shake_decay = 0.002f;
    float shake_intensity = 0.3f;
    float temp_shake_intensity = 0.0f;
    float increamentScale = 1.0f;
    float scaleTime = 0.0f;
    bool isDone = false;
    bool waitTillCompleteAnim = false;

    void ButtonAnimation(bool isUpgrading);
    void UpgradeScale();
    void Shake();
};
