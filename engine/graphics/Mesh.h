#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Bounds.h"

namespace engine {

// Triangle mesh as plain data, shared read-only between renderers
// (std::shared_ptr<const Mesh>). Every per-vertex array has positions.size() entries, except
// colours, which may be empty (no vertex colours). Triangles are wound so that
// cross(b - a, c - a) points out of the surface, along the vertex normals.
class Mesh {
public:
    // A morph target: position offsets per vertex, applied in proportion to a weight where
    // 100 is the full shape.
    struct BlendShape {
        std::string name;
        std::vector<glm::vec3> deltaPositions;
        // Empty, or one normal offset per vertex (a shape that bends the surface).
        std::vector<glm::vec3> deltaNormals;
    };

    // A run of whole triangles drawn with one material slot: submesh i uses slot i.
    struct SubMesh {
        std::uint32_t indexStart = 0;
        std::uint32_t indexCount = 0;
    };

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    // A skinned mesh's four joints (indices into its skeleton) and their weights per vertex;
    // both empty for a rigid mesh.
    std::vector<glm::u8vec4> jointIndices;
    std::vector<glm::vec4> jointWeights;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::vector<BlendShape> blendShapes;
    // Empty means one submesh holding every index.
    std::vector<SubMesh> subMeshes;
    Bounds bounds;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    std::size_t subMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    // Submesh `index` (the whole mesh for 0 when there are none listed); an empty range past the end.
    SubMesh GetSubMesh(std::size_t index) const;

    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted), for meshes built by hand.
    void RecalculateNormals();
    // Index of the shape with this name, or -1.
    int BlendShapeIndex(std::string_view shapeName) const;
    // Adds a shape; returns false (and logs why) when the deltas do not match the vertices.
    bool AddBlendShape(std::string shapeName, std::vector<glm::vec3> deltaPositions);
    // Positions with the shapes applied: weights[i] belongs to shape i, 100 is the full shape
    // (larger values extrapolate); missing weights count as 0.
    void BlendedPositions(std::span<const float> weights, std::vector<glm::vec3>& out) const;
    // Normals with the shapes that carry normal offsets applied (renormalised).
    void BlendedNormals(std::span<const float> weights, std::vector<glm::vec3>& out) const;
    bool skinned() const { return !jointIndices.empty(); }

    // Empty when the mesh is consistent, else the first fault found (array sizes, indices out
    // of range, a triangle list that is not a multiple of three, a submesh past the indices or
    // cutting a triangle).
    std::string Validate() const;
};

}  // namespace engine
