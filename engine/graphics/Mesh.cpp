/*
 * Derives what follows from a mesh's raw arrays (bounds, normals, submesh ranges, blended
 * vertices) and checks that the arrays agree. The two Recalculate methods overwrite the mesh's own
 * fields, while the two Blended methods write to the caller's vector and leave the mesh alone, so
 * renderers sharing one mesh can each use their own weights. Nothing here refreshes bounds or
 * normals when positions change, so code that edits positions has to run both recalculations
 * afterwards.
 */
#include "engine/graphics/Mesh.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

Mesh::SubMesh Mesh::GetSubMesh(std::size_t index) const {
    if (subMeshes.empty()) return index == 0 ? SubMesh{0, static_cast<std::uint32_t>(indices.size())} : SubMesh{};
    return index < subMeshes.size() ? subMeshes[index] : SubMesh{};
}

void Mesh::RecalculateBounds() {
    // Starting from a fresh Bounds lets the box shrink; encapsulating into the old one could only
    // grow it.
    bounds = Bounds{};
    for (const glm::vec3& p : positions) bounds.Encapsulate(p);
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    // The `t + 2` test drops a trailing partial triangle: with 7 indices the triangles start at 0
    // and 3, and index 6 is ignored.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        // This may run on a mesh that Validate has not seen, so a triangle with a bad corner is
        // skipped before it can read or write past the arrays.
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The unnormalised cross product weights each face by its area.
        const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // Smoothing happens only between triangles that share an index. Two vertices at the same
        // position with different indices keep separate sums, which is how a hard edge survives.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (glm::vec3& n : normals) {
        const float len = glm::length(n);
        // A vertex used by no triangle, or whose faces cancel out, has a sum near zero; dividing
        // by that length would give NaN, so it points up instead.
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

int Mesh::BlendShapeIndex(std::string_view shapeName) const {
    for (std::size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

bool Mesh::AddBlendShape(std::string shapeName, std::vector<glm::vec3> deltaPositions) {
    if (deltaPositions.size() != positions.size()) {
        Log::Error("Mesh '" + name + "': blend shape '" + shapeName + "' has " + std::to_string(deltaPositions.size()) +
                   " deltas for " + std::to_string(positions.size()) + " vertices; not added");
        return false;
    }
    // The new shape goes last, so weights already matched to earlier shapes by index stay right.
    // Its normal offsets are left empty, which makes BlendedNormals pass over it.
    blendShapes.push_back({std::move(shapeName), std::move(deltaPositions), {}});
    return true;
}

void Mesh::BlendedPositions(std::span<const float> weights, std::vector<glm::vec3>& out) const {
    out = positions;
    // Either list may be the shorter: surplus weights are ignored, and shapes without a weight add
    // nothing.
    const std::size_t count = std::min(weights.size(), blendShapes.size());
    for (std::size_t s = 0; s < count; ++s) {
        // Shapes add up on top of the base positions. A weight of 50 becomes 0.5, so a delta of
        // (0, 0.2, 0) lifts the vertex by 0.1; a second shape's offset is then added to that.
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const auto& deltas = blendShapes[s].deltaPositions;
        const std::size_t n = std::min(deltas.size(), out.size());
        for (std::size_t v = 0; v < n; ++v) out[v] += deltas[v] * w;
    }
}

void Mesh::BlendedNormals(std::span<const float> weights, std::vector<glm::vec3>& out) const {
    out = normals;
    const std::size_t count = std::min(weights.size(), blendShapes.size());
    bool changed = false;
    for (std::size_t s = 0; s < count; ++s) {
        const float w = weights[s] / 100.0f;
        const auto& deltas = blendShapes[s].deltaNormals;
        if (w == 0.0f || deltas.empty()) continue;
        const std::size_t n = std::min(deltas.size(), out.size());
        for (std::size_t v = 0; v < n; ++v) out[v] += deltas[v] * w;
        changed = true;
    }
    // With no normal offsets applied, the copied normals go out exactly as stored, without the
    // cost or rounding of normalising them again.
    if (!changed) return;
    for (glm::vec3& n : out) {
        const float len = glm::length(n);
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
}

// Checks run from the vertex arrays to the indices, then the submeshes and shapes, and stop at the
// first mismatch, so a mesh with several faults reports them one at a time as each is mended.
std::string Mesh::Validate() const {
    const std::size_t n = positions.size();
    if (normals.size() != n)
        return "mesh '" + name + "': " + std::to_string(normals.size()) + " normals for " + std::to_string(n) +
               " vertices";
    if (uvs.size() != n)
        return "mesh '" + name + "': " + std::to_string(uvs.size()) + " uvs for " + std::to_string(n) + " vertices";
    if (!colors.empty() && colors.size() != n)
        return "mesh '" + name + "': " + std::to_string(colors.size()) + " colours for " + std::to_string(n) +
               " vertices";
    // Joint data is all or nothing: both arrays empty, or both with one entry per vertex.
    if (jointIndices.size() != jointWeights.size() || (!jointIndices.empty() && jointIndices.size() != n))
        return "mesh '" + name + "': " + std::to_string(jointIndices.size()) + " joint sets and " +
               std::to_string(jointWeights.size()) + " weight sets for " + std::to_string(n) + " vertices";
    if (indices.size() % 3 != 0)
        return "mesh '" + name + "': " + std::to_string(indices.size()) + " indices is not whole triangles";
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= n)
            return "mesh '" + name + "': index " + std::to_string(i) + " points at vertex " +
                   std::to_string(indices[i]) + " of " + std::to_string(n);
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        const SubMesh& sub = subMeshes[i];
        // The sum is taken as size_t because 32 bits could wrap: a start of 4294967295 plus a
        // count of 3 would come out as 2 and pass the range test.
        if (sub.indexStart % 3 != 0 || sub.indexCount % 3 != 0 ||
            std::size_t(sub.indexStart) + sub.indexCount > indices.size())
            return "mesh '" + name + "': submesh " + std::to_string(i) + " (indices " + std::to_string(sub.indexStart) +
                   " + " + std::to_string(sub.indexCount) + ") is not whole triangles within " +
                   std::to_string(indices.size()) + " indices";
    }
    for (const BlendShape& s : blendShapes) {
        if (s.deltaPositions.size() != n)
            return "mesh '" + name + "': blend shape '" + s.name + "' has " + std::to_string(s.deltaPositions.size()) +
                   " deltas for " + std::to_string(n) + " vertices";
        if (!s.deltaNormals.empty() && s.deltaNormals.size() != n)
            return "mesh '" + name + "': blend shape '" + s.name + "' has " + std::to_string(s.deltaNormals.size()) +
                   " normal deltas for " + std::to_string(n) + " vertices";
    }
    return {};
}

}  // namespace engine
