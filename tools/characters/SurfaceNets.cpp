/*
 * Samples a figure's distance field on a regular grid, then builds a triangle mesh from the signs
 * and values found there. A first pass gives each cell with mixed corner signs one vertex, and a
 * second pass joins those vertices across grid edges whose ends differ in sign. The passes share
 * one point index, so the vertices must all exist before the quads look them up. A last sweep
 * corrects the winding against the field's gradient.
 */
#include "tools/characters/SurfaceNets.h"

#include <array>
#include <cmath>

namespace characters {

TriangleSoup MeshSurface(const Figure& figure, glm::vec3 lo, glm::vec3 hi, float cell) {
    // Counts sample points, one more than the cells: an extent of 1.0 with cell 0.3 gives
    // ceil(3.33) + 1 = 5 points and 4 cells, the last point lying past `hi`.
    const glm::ivec3 n = glm::ivec3(glm::ceil((hi - lo) / cell)) + 1;
    const auto at = [&](int x, int y, int z) {
        return (std::size_t(z) * std::size_t(n.y) + std::size_t(y)) * std::size_t(n.x) + std::size_t(x);
    };
    std::vector<float> field(std::size_t(n.x) * std::size_t(n.y) * std::size_t(n.z));
    for (int z = 0; z < n.z; ++z)
        for (int y = 0; y < n.y; ++y)
            for (int x = 0; x < n.x; ++x) field[at(x, y, z)] = figure.Eval(lo + glm::vec3(x, y, z) * cell);

    TriangleSoup soup;
    // Indexed by a cell's lowest corner with `at`; -1 marks a cell without a vertex.
    std::vector<std::int32_t> cellVertex(field.size(), -1);
    // Corner numbers hold x, y and z in bits 0, 1 and 2, so the two ends of each edge differ in
    // one bit.
    static constexpr std::array<std::array<int, 2>, 12> kEdges{
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};
    for (int z = 0; z + 1 < n.z; ++z)
        for (int y = 0; y + 1 < n.y; ++y)
            for (int x = 0; x + 1 < n.x; ++x) {
                std::array<float, 8> f{};
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    f[std::size_t(c)] = field[at(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1))];
                    inside += f[std::size_t(c)] < 0.0f;
                }
                if (inside == 0 || inside == 8) continue;
                glm::vec3 sum(0.0f);
                int crossings = 0;
                for (const auto& e : kEdges) {
                    const float fa = f[std::size_t(e[0])], fb = f[std::size_t(e[1])];
                    if ((fa < 0.0f) == (fb < 0.0f)) continue;
                    const glm::vec3 pa(e[0] & 1, (e[0] >> 1) & 1, (e[0] >> 2) & 1);
                    const glm::vec3 pb(e[1] & 1, (e[1] >> 1) & 1, (e[1] >> 2) & 1);
                    // Linear zero crossing: fa = -1 and fb = 3 give -1 / -4 = 0.25 of the way. The
                    // signs differ here, so the divisor cannot be zero.
                    sum += glm::mix(pa, pb, fa / (fa - fb));
                    ++crossings;
                }
                const glm::vec3 guess = lo + (glm::vec3(x, y, z) + sum / float(crossings)) * cell;
                cellVertex[at(x, y, z)] = static_cast<std::int32_t>(soup.positions.size());
                soup.positions.push_back(figure.Project(guess));
            }

    // Each grid edge with a sign change joins the four cells around it.
    const auto quad = [&](std::array<std::int32_t, 4> v, bool flip) {
        // An edge with a sign change gives all its surrounding cells a vertex, so -1 comes only
        // from beyond the grid. The mesh stays open where the surface reaches the box's border.
        for (std::int32_t i : v)
            if (i < 0) return;
        std::array<std::uint32_t, 6> t{std::uint32_t(v[0]), std::uint32_t(v[1]), std::uint32_t(v[2]),
                                       std::uint32_t(v[0]), std::uint32_t(v[2]), std::uint32_t(v[3])};
        if (flip) std::swap(t[1], t[2]), std::swap(t[4], t[5]);
        soup.indices.insert(soup.indices.end(), t.begin(), t.end());
    };
    const auto cellAt = [&](int x, int y, int z) {
        if (x < 0 || y < 0 || z < 0 || x + 1 >= n.x || y + 1 >= n.y || z + 1 >= n.z) return -1;
        return cellVertex[at(x, y, z)];
    };
    for (int z = 0; z < n.z; ++z)
        for (int y = 0; y < n.y; ++y)
            for (int x = 0; x < n.x; ++x) {
                const bool in = field[at(x, y, z)] < 0.0f;
                // The four cells run counterclockwise about the edge's positive axis; `flip`
                // reverses them when the inside lies at the far end.
                if (x + 1 < n.x && in != (field[at(x + 1, y, z)] < 0.0f))
                    quad({cellAt(x, y - 1, z - 1), cellAt(x, y, z - 1), cellAt(x, y, z), cellAt(x, y - 1, z)}, !in);
                if (y + 1 < n.y && in != (field[at(x, y + 1, z)] < 0.0f))
                    quad({cellAt(x - 1, y, z - 1), cellAt(x - 1, y, z), cellAt(x, y, z), cellAt(x, y, z - 1)}, !in);
                if (z + 1 < n.z && in != (field[at(x, y, z + 1)] < 0.0f))
                    quad({cellAt(x - 1, y - 1, z), cellAt(x, y - 1, z), cellAt(x, y, z), cellAt(x - 1, y, z)}, !in);
            }
    // Whatever the quads' order, each triangle faces where the field grows.
    for (std::size_t t = 0; t + 2 < soup.indices.size(); t += 3) {
        const glm::vec3 a = soup.positions[soup.indices[t]], b = soup.positions[soup.indices[t + 1]],
                        c = soup.positions[soup.indices[t + 2]];
        if (glm::dot(glm::cross(b - a, c - a), figure.Gradient((a + b + c) / 3.0f)) < 0.0f)
            std::swap(soup.indices[t + 1], soup.indices[t + 2]);
    }
    return soup;
}

}  // namespace characters
