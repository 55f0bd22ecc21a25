#pragma once
#include <glm/glm.hpp>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The run's chase camera: trails the runner from behind and above with damping, and follows it
// sideways only within a narrow band, easing that motion with short tweens.
class CameraFollow : public engine::Component {
public:
    // Each frame the camera covers frame time x damping of the remaining distance.
    float damping = 0.0f;
    // Applied to the camera's new height.
    float yDamping = 1.0f;
    engine::Ref<engine::GameObject> player;
    glm::vec3 offset{0.0f, 3.15f, -5.15f};
    // When clear, scene start replaces the offset's height and distance.
    bool changeCam = false;
    float zOffset = -8.0f;
    float yOffset = 4.32f;
    bool DontfollowXaxis = false;

    // How far the camera may stray sideways from the track's centre line.
    static constexpr float sideBand = 0.6f;
    // Each frame's sideways ease lasts this long.
    static constexpr float sideEaseSeconds = 1.0f;

    void Start() override;
    void LateUpdate() override;

private:
    engine::Tween sideEase_;
};
