/*
 * Ties a collider's settings and component events to the physics world. Enabling adds it to the
 * current world; after that, changes to the trigger flag, centre or size ask that world to refresh
 * it. While world_ is null, changes are only stored.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    // Normally OnDisable has taken it out already; this covers a collider dropped without it.
    if (world_) world_->RemoveCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (world_) world_->RefreshCollider(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !std::isfinite(center.z)) {
        Log::Error("Collider on '" + gameObject().name + "': center must be finite; kept the old one");
        return;
    }
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (world_) world_->RefreshCollider(*this);
}

btTransform Collider::ShapeWorldPose() const {
    const Transform& t = transform();
    // The centre is in local space, so TransformPoint applies the object's scale and rotation to
    // it; a zero centre is simply the object's position.
    const glm::vec3 origin = center_ == glm::vec3(0.0f) ? t.position() : t.TransformPoint(center_);
    return ToBullet(origin, t.rotation());
}

bool Collider::ContainsPoint(const glm::vec3& world) const {
    // In the world, the test uses the stored builtScale_ rather than the transform's present
    // scale.
    const glm::vec3 scale = world_ ? builtScale_ : glm::abs(transform().lossyScale());
    // The pose carries position and rotation only, so the local point is still in world units and
    // the scale goes along separately.
    const btVector3 local = ShapeWorldPose().invXform(ToBullet(world));
    return ContainsShapePoint(ToGlm(local), scale);
}

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->RemoveCollider(*this);
}

}  // namespace engine
