#pragma once
#include <glm/glm.hpp>

namespace engine {

// Axis-aligned box. An empty box (no point added yet) has min above max.
struct Bounds {
    glm::vec3 min{1.0f};
    glm::vec3 max{-1.0f};

    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    glm::vec3 center() const { return empty() ? glm::vec3(0.0f) : (min + max) * 0.5f; }
    glm::vec3 size() const { return empty() ? glm::vec3(0.0f) : max - min; }
    void Encapsulate(const glm::vec3& p) {
        if (empty()) {
            min = max = p;
            return;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    bool Contains(const glm::vec3& p) const {
        return !empty() && glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
};

}  // namespace engine
