#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/BodyShape.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

class Collider;
class PhysicsWorld;

// A body the physics step moves. Its shape is made of the solid colliders on its object and on
// descendants that have no Rigidbody of their own. Dynamic bodies are moved by forces, gravity and
// contacts and write their pose to the transform after each step; kinematic bodies follow their
// transform (or MovePosition) and push dynamic ones, but ignore forces. Moving the transform of a
// dynamic body in code teleports it, keeping its velocity.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular drag: the share of velocity lost per second, roughly.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    // Switching to dynamic starts the body at rest.
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const glm::vec3& velocity);
    glm::vec3 position() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Torque about world axes; ForceMode::Impulse gives an angular impulse.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `centre` (lowered by `upwardsModifier`, which lifts the push) with
    // `force` scaled by 1 - distance / radius; nothing beyond the radius.
    void AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Kinematic bodies: moves to `position` in the next step (pushing what is in the way); the
    // transform follows after that step.
    void MovePosition(const glm::vec3& position);

    bool inWorld() const { return world_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;

    bool TakesForces() const { return world_ && body_ && !isKinematic_; }
    btTransform TransformPose() const;
    // Bullet-side set-up, used by PhysicsWorld.
    void CreateBody();
    void ApplyType();
    void ApplyFactors();
    void ApplyDamping(float fixedDeltaTime);
    void ApplyGravity(const btVector3& worldGravity);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    glm::vec3 velocity_{0.0f};  // kept while the body is out of the world
    glm::vec3 angularVelocity_{0.0f};

    // Owned by PhysicsWorld while the body is in it.
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    BodyShape shape_;
    std::vector<Collider*> triggers_;  // trigger colliders moving with this body (own proxies)
    PhysicsTag tag_;
    std::optional<glm::vec3> pendingMove_;
    std::uint64_t seenStamp_ = 0;
    glm::vec3 writtenPosition_{0.0f};
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    int depth_ = 0;
};

}  // namespace engine
