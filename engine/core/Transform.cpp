/*
 * Derives world poses by walking the parent chain on each request, converts between quaternions
 * and Euler angles, and collects changed transforms for watchers. World values are not cached; the
 * world setters convert to local values and store those. Change tracking rests on watchedBelow_,
 * which Watch, Unwatch and the two re-parenting calls keep right along the ancestors, so that
 * MarkChanged can skip subtrees nobody watches.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform : nullptr;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// A plain per-axis product that ignores rotation, so it is only approximate when a rotated child
// sits under a non-uniformly scaled parent.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    const Transform* p = parent();
    return p ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

// Needs an invertible matrix, so no scale in the chain may have a zero component. SetPosition on a
// child has the same need of its parent.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

Transform::~Transform() {
    // Keeps a dead pointer off the shared list. A list already handed out by TakeChanged is not
    // updated.
    if (changed_) std::erase(changedList_, this);
}

void Transform::Watch() {
    ++watchCount_;
    AddWatchedBelow(1);
}

void Transform::Unwatch() {
    // An unmatched Unwatch is ignored, which keeps the unsigned counts from wrapping.
    if (watchCount_ == 0) return;
    --watchCount_;
    AddWatchedBelow(-1);
}

void Transform::AddWatchedBelow(std::int64_t delta) {
    for (Transform* t = this; t; t = t->parent())
        t->watchedBelow_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(t->watchedBelow_) + delta);
}

// Moves the subtree's whole count at once: with 3 watches in it, the old parent and its ancestors
// each lose 3 here, and the new chain gains 3 in JoinedParent.
void Transform::LeavingParent() {
    if (Transform* p = parent(); p && watchedBelow_) p->AddWatchedBelow(-static_cast<std::int64_t>(watchedBelow_));
}

void Transform::JoinedParent() {
    if (Transform* p = parent(); p && watchedBelow_) p->AddWatchedBelow(watchedBelow_);
}

void Transform::MarkChanged() {
    if (watchCount_ && !changed_) {
        changed_ = true;
        changedList_.push_back(this);
    }
    for (const auto& child : owner_->children())
        if (child->transform.watchedBelow_) child->transform.MarkChanged();
}

void Transform::TakeChanged(std::vector<Transform*>& out) {
    // The swap hands over the list and recycles the caller's buffer for the next one; whatever the
    // caller left in it is dropped.
    out.swap(changedList_);
    changedList_.clear();
    for (Transform* t : out) t->changed_ = false;
}

std::uint64_t Transform::hierarchyStamp() const {
    std::uint64_t newest = stamp_;
    for (const Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->stamp_);
    return newest;
}

glm::quat Transform::QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
// Maps -90 to 270. Results within 1e-4 of 360 become 0, so a tiny negative rounding error does not
// read as almost a full turn.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
}
}  // namespace

glm::vec3 Transform::EulerFromQuat(const glm::quat& q) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so element (row r, col c) is m[c][r].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For this rotation order the element equals -sin(x).
    const float m12 = m[2][1];
    float x, y, z;
    if (std::fabs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Within about 0.26 degrees of x = 90 or -90, y and z turn about nearly the same axis and
        // cannot be told apart, so z is set to 0 and y takes the whole turn.
        x = m12 < 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

}  // namespace engine
