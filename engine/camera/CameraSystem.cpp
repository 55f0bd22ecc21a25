/*
 * Chooses which virtual camera is live and runs the cameras' shared work once a frame. Cameras and
 * brains register themselves here, and AfterLateUpdate goes through them in a fixed order: poses,
 * then shakes, then brains. Brains come last because they receive this system in Refresh and can
 * ask it for the live camera and the summed shake.
 */
#include "engine/camera/CameraSystem.h"

#include <algorithm>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {

CameraSystem* CameraSystem::Current() {
    Engine* engine = Engine::TryCurrent();
    return engine ? &engine->GetSystem<CameraSystem>() : nullptr;
}

CameraSystem* CameraSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<CameraSystem>() : nullptr;
}

void CameraSystem::Register(VirtualCamera& camera) {
    // Removing the old entry first keeps one entry per camera. Registering again also gives a
    // newer activation number, so the camera then wins ties.
    Unregister(camera);
    cameras_.push_back({Ref<VirtualCamera>(&camera), nextActivation_++});
}

void CameraSystem::Unregister(const VirtualCamera& camera) {
    std::erase_if(cameras_, [&](const CameraEntry& e) { return e.camera.handle() == camera.handle(); });
}

void CameraSystem::Register(CameraBrain& brain) {
    Unregister(brain);
    brains_.emplace_back(&brain);
}

void CameraSystem::Unregister(const CameraBrain& brain) {
    std::erase_if(brains_, [&](const Ref<CameraBrain>& b) { return b.handle() == brain.handle(); });
}

// With priorities 10, 10 and 5 activated in that order, the second camera wins. The result is null
// when no registered camera is left.
VirtualCamera* CameraSystem::PickLive() const {
    const CameraEntry* best = nullptr;
    VirtualCamera* bestCamera = nullptr;
    for (const CameraEntry& e : cameras_) {
        VirtualCamera* camera = e.camera.get();
        if (!camera) continue;
        if (!best || camera->priority > bestCamera->priority ||
            (camera->priority == bestCamera->priority && e.activation > best->activation)) {
            best = &e;
            bestCamera = camera;
        }
    }
    return bestCamera;
}

void CameraSystem::AddImpulse(const CameraImpulse& impulse) { impulses_.push_back(impulse); }

glm::vec3 CameraSystem::ShakeOffset() const {
    glm::vec3 sum(0.0f);
    for (const CameraImpulse& impulse : impulses_) sum += impulse.Offset();
    return sum;
}

void CameraSystem::AfterLateUpdate(float deltaTime) {
    // Entries of destroyed components are dropped here rather than trusted.
    std::erase_if(cameras_, [](const CameraEntry& e) { return !e.camera; });
    std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });

    for (const CameraEntry& e : cameras_) Guarded("VirtualCamera pose", [&] { e.camera->UpdatePose(); });

    // Shakes age before the brains run, so one added this frame already has an age above zero when
    // time advances; at age 0 its offset would be zero. Finished ones leave before they can be
    // summed.
    for (CameraImpulse& impulse : impulses_) impulse.age += deltaTime;
    std::erase_if(impulses_, [](const CameraImpulse& i) { return i.finished(); });

    for (const Ref<CameraBrain>& brain : brains_)
        if (CameraBrain* b = brain.get()) Guarded("CameraBrain", [&] { b->Refresh(*this, deltaTime); });
}

}  // namespace engine
