#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTag.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// Base of the collision shapes. A collider with no Rigidbody on its object or an ancestor is
// static: it stays where its transform is and follows it when code moves it. A collider under a
// Rigidbody moves with that body: a solid one is part of the body's shape, a trigger gets a
// proxy of its own that follows its transform. Sizes use the transform's lossy scale.
// Disabling the component, or deactivating its object, takes it out of the world.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Offset of the shape from the object's origin, in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The body this collider moves with; nullptr for a static collider or one out of the world.
    Rigidbody* attachedRigidbody() const { return body_; }
    bool inWorld() const { return world_ != nullptr; }
    // True when the world-space point lies inside the shape (rays that start inside skip it).
    bool ContainsPoint(const glm::vec3& world) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The Bullet shape for the transform's absolute lossy scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // Inside test in the shape's own frame, for the same scale.
    virtual bool ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const = 0;
    // Subclasses call this after a size change so the Bullet shape is rebuilt.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class BodyShape;

    enum class Binding { None, Static, Proxy, Compound };

    // World pose of the shape: the object's pose moved by the scaled centre.
    btTransform ShapeWorldPose() const;

    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};

    // Owned by PhysicsWorld while the collider is in it.
    PhysicsWorld* world_ = nullptr;
    Binding binding_ = Binding::None;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // Static and Proxy bindings
    PhysicsTag tag_;
    glm::vec3 builtScale_{1.0f};
    std::size_t standaloneIndex_ = 0;
};

}  // namespace engine
