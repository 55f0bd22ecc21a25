#pragma once
#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle in screen pixels (origin bottom-left, y up). Size is never negative.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 max() const { return min + size; }
    glm::vec2 centre() const { return min + size * 0.5f; }
    // Edges count as inside, so a point on a shared edge hits both and draw order decides.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
