#pragma once
#include <glm/vec3.hpp>

namespace engine {

class Collider;

// What Physics::Raycast found. `collider` is valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
