#pragma once
#include <cstdint>

namespace engine {

class BodyShape;
class Collider;
class Rigidbody;

// Hung on every Bullet collision object (its user pointer) so collision callbacks, the pair
// filter and ray queries can find the engine side without a lookup table.
struct PhysicsTag {
    Collider* collider = nullptr;      // set for objects that stand for one collider
    Rigidbody* body = nullptr;         // the body this object is, or belongs to (trigger proxies)
    const BodyShape* shape = nullptr;  // set for a body: maps its child shapes to colliders
    bool trigger = false;
    bool dynamic = false;
    // Grows whenever the engine moves the Bullet object, so a trigger pair whose sides both kept
    // their versions keeps its last overlap answer.
    std::uint32_t poseVersion = 0;
};

inline const PhysicsTag* TagOf(const void* userPointer) { return static_cast<const PhysicsTag*>(userPointer); }

}  // namespace engine
