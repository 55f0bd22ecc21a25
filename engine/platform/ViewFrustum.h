#pragma once
#include <array>
#include <glm/glm.hpp>

namespace engine {

// The six planes of what a camera sees, taken from its view-projection matrix, to leave out
// meshes that lie wholly outside before any of their vertices reach the rasteriser. The test is
// conservative: a box that only might show (a corner over an edge, a box around a turned mesh)
// is kept, so a frame drawn with culling shows exactly what it shows without.
class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // False only when the box [localMin, localMax] placed by `model` is entirely outside.
    bool MayShow(const glm::mat4& model, const glm::vec3& localMin, const glm::vec3& localMax) const;

private:
    std::array<glm::vec4, 6> planes_{};  // inside where dot(xyz, p) + w >= 0; xyz of length 1
};

}  // namespace engine
