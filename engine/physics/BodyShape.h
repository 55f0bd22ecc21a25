#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine {

class Collider;
class GameObject;

// The collision shape of one Rigidbody, made of its solid colliders. One collider on the body's
// own object, with no offset, is used as it is; anything else becomes a compound whose children
// sit where the colliders are relative to the body. A body without colliders has an empty shape.
class BodyShape {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Clear();
    const std::vector<Collider*>& colliders() const { return colliders_; }

    // Rebuilds the Bullet shape for a body at `bodyPose` on object `owner`.
    void Rebuild(const GameObject& owner, const btTransform& bodyPose);
    // Re-reads where colliders on other objects sit relative to the body; true when one moved.
    bool RefreshChildPoses(const GameObject& owner, const btTransform& bodyPose);
    bool hasChildrenElsewhere() const { return childrenElsewhere_; }

    btCollisionShape* shape() { return current_; }
    // Inertia of the shape for `mass`, about the body's origin.
    btVector3 Inertia(float mass) const;
    // The collider a Bullet child index stands for (-1 when the shape is not a compound).
    Collider* ColliderAt(int childIndex) const;

private:
    std::vector<Collider*> colliders_;
    std::unique_ptr<btCompoundShape> compound_;
    btEmptyShape empty_;
    btCollisionShape* current_ = &empty_;
    bool childrenElsewhere_ = false;
};

}  // namespace engine
