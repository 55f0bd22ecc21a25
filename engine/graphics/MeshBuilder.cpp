/*
 * Gathers geometry in a working mesh that Build moves out, leaving the builder empty for the next
 * one. Vertices go in before the triangles that name them, since AddTriangle stores the indices
 * returned by AddVertex without checking them. Colour and submesh starts are running state: each
 * affects what is added after it, and Build resets both.
 */
#include "engine/graphics/MeshBuilder.h"

#include <utility>

namespace engine {

std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    mesh_.positions.push_back(position);
    mesh_.normals.push_back(normal);
    mesh_.uvs.push_back(uv);
    // Colours are either absent or present for every vertex; SetColor fills in the earlier ones,
    // and this line keeps the arrays level from then on.
    if (hasColor_) mesh_.colors.push_back(color_);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

void MeshBuilder::SetColor(const glm::vec4& color) {
    if (!hasColor_) mesh_.colors.assign(mesh_.positions.size(), glm::vec4(1.0f));
    hasColor_ = true;
    color_ = color;
}

void MeshBuilder::Append(const Mesh& mesh, const glm::mat4& transform) {
    // Has to come before the loop: it turns colours on, so that AddVertex makes the entry which
    // the loop then overwrites.
    if (!mesh.colors.empty() && !hasColor_) SetColor(glm::vec4(1.0f));
    // Taken before any vertex is added, to shift the incoming indices: with 24 vertices already
    // here, the other mesh's index 5 becomes 29.
    const auto base = static_cast<std::uint32_t>(mesh_.positions.size());
    // The inverse transpose keeps normals perpendicular to a stretched surface. Under a scale of
    // (2, 1, 1) the direction (1, 1, 0) becomes (0.5, 1, 0), and the loop brings it back to unit
    // length.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns the winding inside out; swap two corners to keep it outward.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 p = glm::vec3(transform * glm::vec4(mesh.positions[i], 1.0f));
        glm::vec3 n = i < mesh.normals.size() ? normalMatrix * mesh.normals[i] : glm::vec3(0, 1, 0);
        const float len = glm::length(n);
        n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const std::uint32_t v = AddVertex(p, n, uv);
        // The current colour tints the mesh's own: grey 0.5 under red (1, 0, 0) gives (0.5, 0, 0).
        // A mesh without colours keeps the plain current colour from AddVertex.
        if (hasColor_ && i < mesh.colors.size()) mesh_.colors[v] = mesh.colors[i] * color_;
    }
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const std::uint32_t a = base + mesh.indices[t], b = base + mesh.indices[t + 1], c = base + mesh.indices[t + 2];
        if (mirrored)
            AddTriangle(a, c, b);
        else
            AddTriangle(a, b, c);
    }
}

void MeshBuilder::BeginSubMesh() {
    const auto start = static_cast<std::uint32_t>(mesh_.indices.size());
    // Triangles before the first call are submesh 0 of their own.
    if (subMeshStarts_.empty() && start > 0) subMeshStarts_.push_back(0);
    // Calling this twice with no triangles between records an empty submesh, which still takes up
    // a material slot.
    subMeshStarts_.push_back(start);
}

Mesh MeshBuilder::Build(std::string name) {
    Mesh out = std::exchange(mesh_, Mesh{});
    const auto end = static_cast<std::uint32_t>(out.indices.size());
    for (std::size_t i = 0; i < subMeshStarts_.size(); ++i) {
        const std::uint32_t start = subMeshStarts_[i];
        // Each submesh runs to the start of the next, and the last to the end: starts 0 and 12
        // with 36 indices give {0, 12} and {12, 24}.
        const std::uint32_t next = i + 1 < subMeshStarts_.size() ? subMeshStarts_[i + 1] : end;
        out.subMeshes.push_back({start, next - start});
    }
    subMeshStarts_.clear();
    hasColor_ = false;
    color_ = glm::vec4(1.0f);
    out.name = std::move(name);
    out.RecalculateBounds();
    return out;
}

Mesh::BlendShape MeshBuilder::InflateShape(const Mesh& mesh, std::string shapeName,
                                           const std::function<float(const glm::vec3&)>& amount) {
    Mesh::BlendShape shape{std::move(shapeName), {}, {}};
    shape.deltaPositions.reserve(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // A vertex without a normal gets a zero offset instead of being left out, so the deltas
        // still match the vertex count.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0.0f);
        shape.deltaPositions.push_back(n * amount(mesh.positions[i]));
    }
    return shape;
}

}  // namespace engine
