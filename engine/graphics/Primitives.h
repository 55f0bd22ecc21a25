#pragma once
#include <glm/glm.hpp>

#include "engine/graphics/Mesh.h"

namespace engine {

// Deterministic generators of the basic solids, centred on the origin with +y up. Segment and
// ring counts below the minimum are raised to it (3 segments, 2 rings, 1 subdivision). UVs run
// 0 to 1: u around (or along x), v from bottom to top (or along z).
class Primitives {
public:
    // 24 vertices (four per face, so edges stay sharp), 36 indices.
    static Mesh Box(const glm::vec3& size = glm::vec3(1.0f));
    // Latitude-longitude sphere: (segments + 1) * (rings + 1) vertices,
    // segments * (rings - 1) * 6 indices (one triangle per segment at each pole).
    static Mesh Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Side plus two caps: segments * 12 indices.
    static Mesh Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // Cylinder of total `height` (at least 2 * radius) capped by hemispheres of `ringsPerCap`
    // rings each: segments * ringsPerCap * 12 indices. A height of 2 * radius or less gives
    // Sphere(radius, segments, 2 * ringsPerCap).
    static Mesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24, int ringsPerCap = 8);
    // Flat grid in the xz plane facing +y: (subdivisionsX + 1) * (subdivisionsZ + 1) vertices.
    static Mesh Plane(float width = 10.0f, float depth = 10.0f, int subdivisionsX = 1, int subdivisionsZ = 1);
};

}  // namespace engine
