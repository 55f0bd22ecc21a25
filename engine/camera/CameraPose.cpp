/*
 * Mixes two camera views into one, with position and lens values moving linearly and rotation
 * along an arc.
 */
#include "engine/camera/CameraPose.h"

namespace engine {

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float w) {
    if (w <= 0.0f) return from;
    if (w >= 1.0f) return to;
    CameraPose out;
    out.position = glm::mix(from.position, to.position, w);
    glm::quat target = to.rotation;
    // q and -q are the same rotation. A negative dot product means the long arc, so the target's
    // sign is flipped.
    if (glm::dot(from.rotation, target) < 0.0f) target = -target;
    out.rotation = glm::normalize(glm::slerp(from.rotation, target, w));
    out.lens.fieldOfView = glm::mix(from.lens.fieldOfView, to.lens.fieldOfView, w);
    out.lens.nearClip = glm::mix(from.lens.nearClip, to.lens.nearClip, w);
    out.lens.farClip = glm::mix(from.lens.farClip, to.lens.farClip, w);
    return out;
}

}  // namespace engine
