/*
 * Keeps a body's mass, drag, constraints and starting velocities in plain fields and passes them
 * on to a Bullet body while one exists. Setters refuse bad numbers, store the value, then touch
 * body_ only if it is there, so settings made outside the world survive. CreateBody replays those
 * fields into a new btRigidBody, and needs shape_ filled beforehand because collision and inertia
 * both come from it. Enabling and disabling hand the component to PhysicsWorld, whose world_
 * pointer decides whether forces and moves reach Bullet.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Bullet keeps (1 - damping)^dt of the velocity per step; drag d keeps 1 / (1 + d dt).
float BulletDamping(float drag, float fixedDeltaTime) {
    // The step is a divisor below, so zero has to leave here.
    if (drag <= 0.0f || fixedDeltaTime <= 0.0f) return 0.0f;
    // With drag 1 and a step of 0.02, keep is 1 / 1.02 = 0.980 and the damping about 0.628;
    // Bullet's 0.372^0.02 then gives 0.980 again.
    const float keep = 1.0f / (1.0f + drag * fixedDeltaTime);
    return std::clamp(1.0f - std::pow(keep, 1.0f / fixedDeltaTime), 0.0f, 1.0f);
}
}  // namespace

Rigidbody::~Rigidbody() {
    // The world's list holds raw pointers, so a body still in it must leave before its memory
    // goes.
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero is refused because Bullet reads a massless body as immovable.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::Error("Rigidbody on '" + gameObject().name + "': mass must be a positive number; kept " +
                   std::to_string(mass_));
        return;
    }
    mass_ = mass;
    // A kinematic body keeps zero mass in Bullet; the stored mass_ is used when ApplyType makes it
    // dynamic.
    if (body_ && !isKinematic_) {
        body_->setMassProps(mass_, shape_.Inertia(mass_));
        // setMassProps changes only the inertia about the body's own axes; the world-axes tensor
        // that torques use is derived from it here.
        body_->updateInertiaTensor();
    }
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0.0f) {
        Log::Error("Rigidbody on '" + gameObject().name + "': drag must be finite and not negative");
        return;
    }
    drag_ = drag;
    if (body_) ApplyDamping(Time::fixedDeltaTime());
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    if (body_ && world_) ApplyGravity(ToBullet(world_->gravity()));
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Without this return, setting the same value again would wipe the stored velocities.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    velocity_ = angularVelocity_ = glm::vec3(0.0f);
    if (world_) world_->RefreshBodyType(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (body_) ApplyFactors();
}

glm::vec3 Rigidbody::velocity() const { return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_; }

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) {
        Log::Error("Rigidbody on '" + gameObject().name + "': velocity must be finite");
        return;
    }
    velocity_ = velocity;
    // Bullet's velocity setter does not apply the factors, so frozen axes are masked here: with Y
    // frozen, (3, 5, 0) becomes (3, 0, 0).
    if (body_ && !isKinematic_) body_->setLinearVelocity(ToBullet(velocity) * body_->getLinearFactor());
}

glm::vec3 Rigidbody::angularVelocity() const { return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_; }

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) {
        Log::Error("Rigidbody on '" + gameObject().name + "': angular velocity must be finite");
        return;
    }
    angularVelocity_ = velocity;
    if (body_ && !isKinematic_) body_->setAngularVelocity(ToBullet(velocity) * body_->getAngularFactor());
}

glm::vec3 Rigidbody::position() const { return transform().position(); }

// Force and Acceleration add to a total that the step integrates, while Impulse and VelocityChange
// alter the velocity at once. For mass 2, a step of 0.02 and an input of 10, the speed gained is
// 0.1, 0.2, 5 and 10 in the order of the cases, before damping.
void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!TakesForces()) return;
    if (!Finite(force)) {
        Log::Error("Rigidbody on '" + gameObject().name + "': AddForce needs a finite vector");
        return;
    }
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // The apply calls above mask frozen axes themselves; this direct write has to do it by
            // hand.
            body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
            break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!TakesForces()) return;
    if (!Finite(torque)) {
        Log::Error("Rigidbody on '" + gameObject().name + "': AddTorque needs a finite vector");
        return;
    }
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(t);
            break;
        case ForceMode::Acceleration: {
            // Torque that gives this angular acceleration: world inertia times it.
            const btVector3 inv = body_->getInvInertiaDiagLocal();
            // A zero inverse means the axis cannot turn, so it gets no torque instead of a
            // division by zero.
            const btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0,
                                    inv.z() > 0 ? 1 / inv.z() : 0);
            const btMatrix3x3& r = body_->getWorldTransform().getBasis();
            // Inertia is diagonal only in body axes, so the vector is turned into them, scaled,
            // and turned back to world axes.
            body_->applyTorque(r * (inertia * (r.transpose() * t)));
            break;
        }
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + t * body_->getAngularFactor());
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!TakesForces()) return;
    if (!std::isfinite(force) || !std::isfinite(radius) || !std::isfinite(upwardsModifier) || !Finite(centre)) {
        Log::Error("Rigidbody on '" + gameObject().name + "': AddExplosionForce needs finite values");
        return;
    }
    const glm::vec3 at = position();
    const float distance = glm::distance(at, centre);
    // Past the radius the falloff would be negative and pull the body in. A radius of zero or less
    // means full force at any distance.
    if (radius > 0.0f && distance > radius) return;
    // Strength uses the real centre and direction the lowered one. For a body at (4, 0, 0), a
    // blast at the origin, radius 10, modifier 3 and force 100, falloff is 0.6, the direction
    // (0.8, 0.6, 0) and the push (48, 36, 0).
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // A lowered centre tilts the push upwards, as a blast from the ground would.
    glm::vec3 away = at - (centre - glm::vec3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(away);
    // A body exactly at the lowered centre has no direction to normalise, so it goes straight up.
    away = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(away * (force * falloff), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!Finite(position)) {
        Log::Error("Rigidbody on '" + gameObject().name + "': MovePosition needs a finite position");
        return;
    }
    if (!world_) {
        transform().SetPosition(position);
        return;
    }
    // Only the latest target is kept; a second call before it is used replaces the first.
    pendingMove_ = position;
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->RemoveBody(*this);
}

btTransform Rigidbody::TransformPose() const {
    const Transform& t = transform();
    return ToBullet(t.position(), t.rotation());
}

void Rigidbody::CreateBody() {
    // Mass starts at zero because ApplyType sets it below. With no motion state, poses are
    // exchanged through the body's world transform.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape_.shape());
    body_ = std::make_unique<btRigidBody>(info);
    tag_ = PhysicsTag{.collider = nullptr, .body = this, .shape = &shape_, .trigger = false, .dynamic = !isKinematic_};
    // Bullet stores just this address, so the tag is a member that lives as long as the body.
    body_->setUserPointer(&tag_);
    // Sleeping bodies would stop reporting trigger stays; bodies here are few, so none sleep.
    body_->setActivationState(DISABLE_DEACTIVATION);
    const btTransform pose = TransformPose();
    body_->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between this pose and the current
    // one; left at the origin, a new body would seem to have shot to its place in one step.
    body_->setInterpolationWorldTransform(pose);
    // Order matters: ApplyType zeroes both velocities, and the factors must be set before the
    // stored velocities are masked with them.
    ApplyType();
    ApplyFactors();
    ApplyDamping(Time::fixedDeltaTime());
    if (!isKinematic_) {
        body_->setLinearVelocity(ToBullet(velocity_) * body_->getLinearFactor());
        body_->setAngularVelocity(ToBullet(angularVelocity_) * body_->getAngularFactor());
    }
}

void Rigidbody::ApplyType() {
    const int kinds = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT;
    if (isKinematic_) {
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body_->setMassProps(mass_, shape_.Inertia(mass_));
    }
    // setMassProps marks a massless body static; a kinematic one must stay a moving body.
    int flags = body_->getCollisionFlags() & ~kinds;
    // Both kind bits were cleared first, so a body turned dynamic keeps neither and a kinematic
    // one is not also static.
    if (isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(flags);
    body_->updateInertiaTensor();
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    tag_.dynamic = !isKinematic_;
}

void Rigidbody::ApplyFactors() {
    // A factor of 1 lets motion through and 0 blocks it, so freezing X and Z gives (0, 1, 0).
    auto free = [this](RigidbodyConstraints axis) { return HasAny(constraints_, axis) ? 0.0f : 1.0f; };
    const btVector3 linear(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                           free(RigidbodyConstraints::FreezePositionZ));
    const btVector3 angular(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                            free(RigidbodyConstraints::FreezeRotationZ));
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    // Factors only filter what is added; motion already under way on a frozen axis stops here.
    body_->setLinearVelocity(body_->getLinearVelocity() * linear);
    body_->setAngularVelocity(body_->getAngularVelocity() * angular);
}

void Rigidbody::ApplyDamping(float fixedDeltaTime) {
    // The result fits this step length only, so a changed step needs another call.
    body_->setDamping(BulletDamping(drag_, fixedDeltaTime), BulletDamping(angularDrag_, fixedDeltaTime));
}

void Rigidbody::ApplyGravity(const btVector3& worldGravity) {
    if (useGravity_) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(worldGravity);
    } else {
        // The flag stops Bullet from giving the body the world's gravity when it is added or that
        // gravity changes; the zero below clears what it already had.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

}  // namespace engine
