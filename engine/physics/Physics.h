#pragma once
#include <glm/vec3.hpp>
#include <limits>

#include "engine/physics/RaycastHit.h"

namespace engine {

// Scene queries and settings of the current engine's physics world, for game code.
class Physics {
public:
    // First collider along the ray within maxDistance (triggers only when asked). Fills `hit`
    // when given. Colliders the ray starts inside are not hit; a start less than 1 cm under a
    // surface (a body resting on the ground, cast from its feet) hits it at distance 0.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(), RaycastHit* hit = nullptr,
                        bool hitTriggers = false);
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace engine
