#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

// Animates an upgrade button: a pulse of its scale after an upgrade, or a fading jitter of its
// position and rotation.
class ObjectShake : public engine::Component {
public:
    glm::vec3 originPosition{0.0f};
    glm::quat originRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float shake_decay = 0.002f;    // intensity lost per frame
    float shake_intensity = 0.3f;  // intensity at the start of a shake
    float temp_shake_intensity = 0.0f;
    float increamentScale = 1.0f;       // uniform local scale at the top of a pulse
    float scaleTime = 0.0f;             // seconds for one half of a pulse
    bool isDone = false;                // a shake is running
    bool waitTillCompleteAnim = false;  // a pulse is running

    void Update() override;

    void ButtonAnimation(bool isUpgrading);
    // Out to increamentScale and back; a call while a pulse runs is ignored.
    void UpgradeScale();
    // Starts a shake from the current pose; a call while a shake runs is ignored.
    void Shake();
};
