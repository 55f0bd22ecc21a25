/*
 * Builds the solids by pushing vertices and triangles into a local MeshBuilder, whose Build
 * returns the mesh with its bounds. The round shapes describe a profile as a list of Rows, and
 * Revolve sweeps it around y; Cap closes the ends of the cylinder, while Box and Plane place their
 * corners directly. Vertices are repeated where the normal or the UV has to break, as at box edges
 * and at the seam of a round surface.
 */
#include "engine/graphics/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/graphics/MeshBuilder.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A latitude-longitude surface of revolution about y. Row r has the given height and radius
// around the axis and the given normal (in the xy half-plane; it is swept around y).
struct Row {
    float y;
    float radius;
    glm::vec2 normal;  // (radial, up)
    float v;
};

// Rows must run from top to bottom, since the winding relies on it: the reverse order would turn
// the surface inside out. The list must not be empty, and a pole is a row whose radius is exactly
// 0.
void Revolve(MeshBuilder& b, const std::vector<Row>& rows, int segments) {
    const auto first = static_cast<std::uint32_t>(b.vertexCount());
    // One column more than there are segments, because the seam column is stored twice, with u = 0
    // and u = 1.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (const Row& row : rows) {
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            // The seam repeats the first column so the texture wraps without a jump.
            const float angle = (s == segments ? 0.0f : u) * 2.0f * kPi;
            // Angle 0 points along +z and grows towards +x, so columns run anticlockwise seen from
            // above.
            const float cx = std::sin(angle), cz = std::cos(angle);
            b.AddVertex({cx * row.radius, row.y, cz * row.radius},
                        glm::normalize(glm::vec3(cx * row.normal.x, row.normal.y, cz * row.normal.x)), {u, row.v});
        }
    }
    const std::size_t last = rows.size() - 1;
    for (std::size_t r = 0; r < last; ++r) {
        // At a pole the whole row sits in one point, so one of the two triangles of each quad
        // would have no area and is left out. A sphere of 24 segments and 16 rings thus has 24 *
        // 15 * 2 = 720 triangles.
        const bool topPole = rows[r].radius == 0.0f;
        const bool bottomPole = rows[r + 1].radius == 0.0f;
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + s;  // upper row
            const std::uint32_t c = a + stride;                                          // lower row
            if (!bottomPole) b.AddTriangle(a, c, c + 1);
            if (!topPole) b.AddTriangle(a, c + 1, a + 1);
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(MeshBuilder& b, float y, float radius, float facing, int segments) {
    const glm::vec3 n(0.0f, facing, 0.0f);
    // The cap has its own vertices even where it meets the side, because its normals point along
    // y; sharing them would round off the rim's shading.
    const std::uint32_t centre = b.AddVertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        // The modulo brings the last rim vertex back to angle 0, so it matches the first one
        // exactly and leaves no crack.
        const float angle = static_cast<float>(s % segments) / static_cast<float>(segments) * 2.0f * kPi;
        const float cx = std::sin(angle), cz = std::cos(angle);
        b.AddVertex({cx * radius, y, cz * radius}, n, {0.5f + 0.5f * cx, 0.5f + 0.5f * cz});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        const std::uint32_t p = centre + 1 + s;
        // The rim runs anticlockwise seen from above, so centre, p, p + 1 faces up; a cap facing
        // down needs the opposite order.
        if (facing > 0.0f)
            b.AddTriangle(centre, p, p + 1);
        else
            b.AddTriangle(centre, p + 1, p);
    }
}

// Rows of a hemisphere from its pole to its equator (or back), centred at height yCentre.
void HemisphereRows(std::vector<Row>& rows, float radius, float yCentre, int rings, bool top, float v0, float v1) {
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        // Polar angle from +y: top runs 0 -> pi/2, bottom pi/2 -> pi.
        const float polar = (top ? t : 1.0f + t) * 0.5f * kPi;
        const float ny = std::cos(polar), nr = std::sin(polar);
        // The pole's radius is set to 0 by hand: the sine of a float pi is not exactly 0, and
        // Revolve would miss the pole.
        const bool pole = (top && i == 0) || (!top && i == rings);
        rows.push_back({yCentre + ny * radius, pole ? 0.0f : nr * radius, {pole ? 0.0f : nr, ny}, v0 + (v1 - v0) * t});
    }
}

}  // namespace

Mesh Primitives::Box(const glm::vec3& size) {
    MeshBuilder b;
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal, right, up;
    };
    // right x up == normal, so the corners below wind outward.
    const Face faces[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const Face& f : faces) {
        // Normal, right and up lie on different axes, so the sum is a corner of a cube from -1 to
        // 1 and h scales it per axis. For size (2, 4, 6), corner(-1, -1) of the +z face is (-1,
        // -1, 1) * (1, 2, 3) = (-1, -2, 3).
        const auto corner = [&](float sr, float su) { return (f.normal + f.right * sr + f.up * su) * h; };
        const std::uint32_t a = b.AddVertex(corner(-1, -1), f.normal, {0, 0});
        const std::uint32_t c = b.AddVertex(corner(1, -1), f.normal, {1, 0});
        const std::uint32_t d = b.AddVertex(corner(1, 1), f.normal, {1, 1});
        const std::uint32_t e = b.AddVertex(corner(-1, 1), f.normal, {0, 1});
        b.AddTriangle(a, c, d);
        b.AddTriangle(a, d, e);
    }
    return b.Build("Box");
}

Mesh Primitives::Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Row> rows;
    for (int i = 0; i <= rings; ++i) {
        const float polar = static_cast<float>(i) / static_cast<float>(rings) * kPi;
        const bool pole = i == 0 || i == rings;
        // Poles get exact values, as Revolve compares the radius with 0.
        const float ny = pole ? (i == 0 ? 1.0f : -1.0f) : std::cos(polar);
        const float nr = pole ? 0.0f : std::sin(polar);
        rows.push_back({ny * radius, nr * radius, {nr, ny}, 1.0f - static_cast<float>(i) / static_cast<float>(rings)});
    }
    MeshBuilder b;
    Revolve(b, rows, segments);
    return b.Build("Sphere");
}

Mesh Primitives::Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    MeshBuilder b;
    // Two rows with level normals make the side; the caps then add separate discs at both heights.
    Revolve(b, {{h, radius, {1, 0}, 1.0f}, {-h, radius, {1, 0}, 0.0f}}, segments);
    Cap(b, h, radius, 1.0f, segments);
    Cap(b, -h, radius, -1.0f, segments);
    return b.Build("Cylinder");
}

Mesh Primitives::Capsule(float radius, float height, int segments, int ringsPerCap) {
    segments = std::max(segments, 3);
    ringsPerCap = std::max(ringsPerCap, 2);
    const float half = height * 0.5f - radius;  // half the straight part
    // No straight part: the two equators would meet in a band of zero height.
    if (half <= 0.0f) {
        Mesh sphere = Sphere(radius, segments, 2 * ringsPerCap);
        sphere.name = "Capsule";
        return sphere;
    }
    const float total = 2.0f * (half + radius);
    // v follows the height, so the texture is not squeezed on the straight part. With radius 0.5
    // and height 2, half is 0.5 and the equators get v = 1.5 / 2 = 0.75 and 0.5 / 2 = 0.25.
    const float vEquatorTop = total > 0.0f ? (half + half + radius) / total : 0.5f;
    const float vEquatorBottom = total > 0.0f ? radius / total : 0.5f;
    std::vector<Row> rows;
    // Top hemisphere first, to keep the rows descending. No rows are needed for the straight part:
    // Revolve joins the last row of this half to the first row of the next, and that band is the
    // cylinder.
    HemisphereRows(rows, radius, half, ringsPerCap, true, 1.0f, vEquatorTop);
    HemisphereRows(rows, radius, -half, ringsPerCap, false, vEquatorBottom, 0.0f);
    MeshBuilder b;
    Revolve(b, rows, segments);
    return b.Build("Capsule");
}

Mesh Primitives::Plane(float width, float depth, int subdivisionsX, int subdivisionsZ) {
    subdivisionsX = std::max(subdivisionsX, 1);
    subdivisionsZ = std::max(subdivisionsZ, 1);
    MeshBuilder b;
    const auto columns = static_cast<std::uint32_t>(subdivisionsX + 1);
    for (int z = 0; z <= subdivisionsZ; ++z) {
        for (int x = 0; x <= subdivisionsX; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(subdivisionsX);
            const float v = static_cast<float>(z) / static_cast<float>(subdivisionsZ);
            b.AddVertex({(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
        }
    }
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(subdivisionsZ); ++z) {
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(subdivisionsX); ++x) {
            // Vertices were added row by row along x, so a step in z skips a whole row: with 2
            // subdivisions along x there are 3 columns, and cell (1, 1) has a = 4 and c = 7.
            const std::uint32_t a = z * columns + x;  // (x, z)
            const std::uint32_t c = a + columns;      // (x, z + 1)
            // (z+1 - z) x (x+1 - x) = +y: wind a, c, a+1.
            b.AddTriangle(a, c, a + 1);
            b.AddTriangle(a + 1, c, c + 1);
        }
    }
    return b.Build("Plane");
}

}  // namespace engine
