/*
 * Works out a camera placement that fills the picture with the top part of a subject. Frame
 * gathers the world positions of the subject's mesh vertices, boxes those in the top share of its
 * height, and backs away from the box along the subject's facing until it fits the field of view.
 * ShownSubject picks the first active entry of `subjects`, so their order is their precedence.
 */
#include "engine/camera/PortraitCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/graphics/Bounds.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMesh.h"

namespace engine {
namespace {

// Room around the head so hair and ears stay inside the picture.
constexpr float kMargin = 1.3f;

// World space lets the points of separate parts be compared by height. Disabled renderers add
// nothing, so hidden parts do not affect the framing.
void AddPoints(const RendererBase& renderer, const Mesh* mesh, std::vector<glm::vec3>& points) {
    if (!mesh || !renderer.isActiveAndEnabled()) return;
    const glm::mat4 toWorld = renderer.gameObject().transform.localToWorldMatrix();
    for (const glm::vec3& p : mesh->positions) points.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
}

}  // namespace

GameObject* PortraitCamera::ShownSubject() const {
    for (const Ref<GameObject>& subject : subjects)
        if (GameObject* shown = subject.get(); shown && shown->activeInHierarchy()) return shown;
    return nullptr;
}

std::optional<PortraitView> PortraitCamera::Frame(const GameObject& subject, float headShare, float fieldOfView) {
    if (!subject.activeInHierarchy()) return std::nullopt;
    std::vector<glm::vec3> points;
    for (const auto* m : subject.GetComponentsInChildren<MeshRenderer>()) AddPoints(*m, m->mesh.get(), points);
    for (const auto* b : subject.GetComponentsInChildren<SkinnedMesh>()) AddPoints(*b, b->ResolvedMesh().get(), points);
    if (points.empty()) return std::nullopt;

    float low = points.front().y, high = low;
    for (const glm::vec3& p : points) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    }
    // For a subject from 0 to 1.8 m and a share of 0.15, the cut is at 1.53 m. The highest point
    // always passes it, so the box is never empty.
    const float from = high - std::clamp(headShare, 0.05f, 1.0f) * (high - low);
    Bounds head;
    for (const glm::vec3& p : points)
        if (p.y >= from) head.Encapsulate(p);

    // Level, from the side the subject faces, looking back at it.
    glm::vec3 facing = subject.transform.forward();
    // A subject facing straight up or down has no level direction left, so +Z stands in and
    // normalize does not divide by zero.
    facing.y = 0.0f;
    facing = glm::length(facing) > 1e-4f ? glm::normalize(facing) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 size = head.size();
    const float radius = std::max({size.x, size.y, size.z, 0.05f}) * 0.5f * kMargin;
    const float fov = std::clamp(fieldOfView, 5.0f, 90.0f);
    // Half the depth is added so that the box's near side fits too: a 0.3 m cube gives a radius of
    // 0.195, and at 30 degrees a distance of about 0.73 + 0.15 = 0.88 m.
    const float distance = radius / std::tan(glm::radians(fov) * 0.5f) + size.z * 0.5f;

    PortraitView view;
    view.fieldOfView = fov;
    view.lookAt = head.center();
    view.position = view.lookAt + facing * distance;
    const glm::vec3 forward = -facing;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    // The columns are right, up and forward. `forward` is level and of unit length, so the three
    // are perpendicular and form a pure rotation that turns +Z towards the subject.
    view.rotation = glm::normalize(glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward)));
    return view;
}

}  // namespace engine
