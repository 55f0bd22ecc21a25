#pragma once
#include <glm/glm.hpp>

#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class CameraSystem;
class VirtualCamera;

// The driver on the main camera: once a frame, after every LateUpdate, it shows the live
// virtual camera (the active one with the highest priority, ties to the one activated last) by
// writing that camera's pose, plus any running shake, to its own transform. When the live camera
// changes it eases from what it showed to the new camera over `defaultBlendTime` seconds of game
// time (0 cuts). Disabled, it leaves its transform alone: the view freezes where it was.
class CameraBrain : public Component {
public:
    float defaultBlendTime = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

    VirtualCamera* liveCamera() const;
    bool isBlending() const { return blending_; }
    // 0 to 1 through the current blend (1 when not blending).
    float blendProgress() const;
    // What the main camera shows, without the shake.
    const CameraPose& output() const { return output_; }
    float fieldOfView() const { return output_.lens.fieldOfView; }
    float nearClip() const { return output_.lens.nearClip; }
    float farClip() const { return output_.lens.farClip; }
    // The shake added to the position on the last refresh.
    glm::vec3 shakeOffset() const { return shakeOffset_; }

    // One frame of work; the camera system calls it after every camera's pose is fresh.
    void Refresh(const CameraSystem& system, float deltaTime);

private:
    void SwitchTo(VirtualCamera* next);
    void Write();

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> blendFromCamera_;  // the outgoing camera, followed while it stays active
    CameraPose blendFrom_;
    CameraPose output_;
    glm::vec3 shakeOffset_{0.0f};
    float blendElapsed_ = 0.0f;
    float blendDuration_ = 0.0f;
    bool blending_ = false;
    bool hasOutput_ = false;
};

}  // namespace engine
