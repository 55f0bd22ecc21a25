#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriggerDispatcher.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

class Collider;
class GameObject;
class LeanDynamicsWorld;
class Rigidbody;
class Transform;

// The Bullet world of the running engine. Each fixed step it (1) moves bodies and colliders whose
// transforms code changed, (2) runs exactly one Bullet step of the fixed delta, (3) writes dynamic
// bodies' poses to their transforms and (4) delivers trigger enter / stay / exit to the components
// of both objects (and of each collider's body object), after the step, never from inside Bullet.
// Per-step work grows with the moving bodies, not with the static colliders: the transforms of
// those are watched, and only the ones that changed are re-read.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Physics;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current engine's world, created on first use.
    static PhysicsWorld& Current();

    void FixedStep(float fixedDeltaTime) override;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // First collider along the ray within maxDistance; colliders the ray starts inside are skipped
    // (a start less than 1 cm under a surface counts as on it: distance 0).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
                 bool hitTriggers = false);
    // Brings Bullet up to date with transforms moved by code (each step does this first).
    void SyncTransforms();

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t standaloneColliderCount() const { return standalone_.size(); }
    std::size_t triggerPairCount() const { return tracker_.pairCount(); }

private:
    friend class Collider;
    friend class Rigidbody;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RefreshBodyType(Rigidbody& body);

    Rigidbody* FindOwningBody(const GameObject& object) const;
    void Bind(Collider& collider, bool rebuildOwner);
    void Unbind(Collider& collider);
    void BuildShape(Collider& collider);
    void InsertBody(Rigidbody& body);
    void AddToBullet(Rigidbody& body);
    // Re-adds the body with a shape rebuilt from its colliders (rescaling those whose scale changed).
    void RebuildBodyShape(Rigidbody& body, bool rescaleColliders = false);
    void Detach(Collider& collider);

    void SyncBody(Rigidbody& body);
    void SyncStandalone(Collider& collider);
    bool BodyScaleChanged(const Rigidbody& body) const;
    bool HasDynamicBodies() const;
    void WriteBackBodies();
    void DeliverTriggerEvents();
    Collider* LiveCollider(Handle handle) const;
    void Notify(TriggerTracker::Phase phase, Collider& self, Collider& other);

    PairFilter pairFilter_;  // first: the pair cache keeps a pointer to it until the end
    TriggerTracker tracker_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<TriggerDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<LeanDynamicsWorld> world_;

    std::vector<Rigidbody*> bodies_;  // parents before children, so write-back goes down the tree
    // Colliders with a Bullet object of their own (static, or triggers moving with a body); their
    // transforms are watched, so a step visits only those that changed.
    std::vector<Collider*> standalone_;
    std::vector<Transform*> changed_;
    std::vector<TriggerTracker::Event> events_;
    float dampingStep_ = 0.0f;
};

}  // namespace engine
