/*
 * Turns the camera system's choice of live camera into the main camera's transform. Each Refresh
 * compares the pick with the camera shown so far, starts or advances a blend, stores the resulting
 * view and writes it out with the shake added. The stored view stays free of shake, because it is
 * both the start of the next blend and the view held when no camera is left.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Float sums of frame times land a hair short of the duration; this much counts as there.
constexpr float kBlendEndSlack = 1e-4f;

// Zero slope at both ends, so a blend starts and stops gently: 0.25 gives 0.15625, 0.5 gives 0.5.
float EaseInOut(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

void CameraBrain::OnEnable() {
    if (CameraSystem* system = CameraSystem::Current()) system->Register(*this);
}

void CameraBrain::OnDisable() {
    if (CameraSystem* system = CameraSystem::Find()) system->Unregister(*this);
}

VirtualCamera* CameraBrain::liveCamera() const { return live_.get(); }

float CameraBrain::blendProgress() const {
    if (!blending_ || blendDuration_ <= 0.0f) return 1.0f;
    return std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
    // A NaN or infinite blend time becomes a cut.
    const float duration = std::isfinite(defaultBlendTime) ? defaultBlendTime : 0.0f;
    if (next && hasOutput_ && duration > 0.0f) {
        // Interrupting a blend starts the new one from the mix on screen, which no camera holds.
        VirtualCamera* outgoing = live_.get();
        // While this is set, Refresh keeps copying the outgoing camera's pose into blendFrom_.
        // Null leaves blendFrom_ frozen at the view stored below.
        blendFromCamera_ = blending_ || !outgoing || !outgoing->isActiveAndEnabled() ? nullptr : outgoing;
        blendFrom_ = output_;
        blendElapsed_ = 0.0f;
        blendDuration_ = duration;
        blending_ = true;
    } else {
        blendFromCamera_ = nullptr;
        blending_ = false;
    }
    live_ = next;
}

void CameraBrain::Refresh(const CameraSystem& system, float deltaTime) {
    VirtualCamera* next = system.PickLive();
    // The frame that switches adds no time, so the blend's first frame has weight 0 and still
    // shows the outgoing view.
    if (next != live_.get())
        SwitchTo(next);
    else if (blending_)
        blendElapsed_ += deltaTime;
    shakeOffset_ = system.ShakeOffset();

    if (!next) {
        // If the live camera was destroyed, both sides of the comparison above are null and
        // SwitchTo is not called, so a running blend has to be ended here.
        blending_ = false;
        if (hasOutput_) Write();  // no camera to show: hold the last view, still shaking
        return;
    }
    if (blending_) {
        if (VirtualCamera* outgoing = blendFromCamera_.get(); outgoing && outgoing->isActiveAndEnabled())
            blendFrom_ = outgoing->pose();
        // A 2 second blend ends at 1.9998 seconds. The output below is then the new camera's own
        // pose.
        if (blendElapsed_ >= blendDuration_ * (1.0f - kBlendEndSlack)) {
            blending_ = false;
            blendFromCamera_ = nullptr;
        }
    }
    output_ = blending_ ? CameraPose::Blend(blendFrom_, next->pose(), EaseInOut(blendProgress())) : next->pose();
    hasOutput_ = true;
    Write();
}

void CameraBrain::Write() {
    Transform& tr = transform();
    // The shake is added to a local copy. Added to output_, it would pile up frame after frame
    // while the last view is held.
    const glm::vec3 position = output_.position + shakeOffset_;
    if (position != tr.position()) tr.SetPosition(position);
    if (output_.rotation != tr.rotation()) tr.SetRotation(output_.rotation);
}

}  // namespace engine
