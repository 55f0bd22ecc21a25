#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "tools/characters/Sdf.h"

namespace characters {

struct TriangleSoup {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;  // wound so cross(b - a, c - a) points outwards
};

// The figure's surface as a mesh: one vertex per grid cell the surface crosses, projected onto
// the surface, and two triangles per crossed grid edge.
TriangleSoup MeshSurface(const Figure& figure, glm::vec3 lo, glm::vec3 hi, float cell);

}  // namespace characters
