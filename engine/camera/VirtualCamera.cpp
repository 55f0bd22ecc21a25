/*
 * Computes a camera's pose from its own transform, its lens and its optional targets, and
 * registers the camera while it is enabled. Position is settled before rotation, because the look
 * direction starts from the followed position. The result is also written back to the transform
 * when it differs.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"

namespace engine {

namespace {
// A rotation whose forward (+z) points along `direction`, keeping the world's up where it can.
bool LookRotation(const glm::vec3& direction, glm::quat& out) {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is refused too; `out` is then left untouched.
    if (!(length > 1e-6f)) return false;
    const glm::vec3 forward = direction / length;
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Within about 0.8 degrees of vertical, the cross product with world up nearly vanishes and
    // gives no dependable right axis, so world +z stands in.
    if (std::abs(glm::dot(forward, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    out = glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, forward)));
    return true;
}
}  // namespace

void VirtualCamera::OnEnable() {
    // Gives pose() a current value before the system can pick this camera.
    UpdatePose();
    if (CameraSystem* system = CameraSystem::Current()) system->Register(*this);
}

void VirtualCamera::OnDisable() {
    if (CameraSystem* system = CameraSystem::Find()) system->Unregister(*this);
}

void VirtualCamera::UpdatePose() {
    Transform& tr = transform();
    pose_.position = tr.position();
    pose_.rotation = tr.rotation();
    pose_.lens = lens;
    if (GameObject* target = follow.get()) {
        pose_.position = target->transform.position() + followOffset;
        if (pose_.position != tr.position()) tr.SetPosition(pose_.position);
    }
    if (GameObject* target = lookAt.get()) {
        glm::quat rotation;
        // On failure, such as a target at the camera's own position, the object's own rotation
        // stays in the pose.
        if (LookRotation(target->transform.position() - pose_.position, rotation)) {
            pose_.rotation = rotation;
            // The absolute value treats q and -q as equal, and the tolerance avoids rewriting the
            // transform over rounding noise.
            if (std::abs(glm::dot(rotation, tr.rotation())) < 1.0f - 1e-7f) tr.SetRotation(rotation);
        }
    }
}

}  // namespace engine
