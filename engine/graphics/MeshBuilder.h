#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace engine {

// Accumulates vertices and triangles, then hands out a Mesh with its bounds computed.
// Content code composes characters and props from primitives with Append.
class MeshBuilder {
public:
    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Colour given to the vertices added from now on; once any colour is set, every vertex has one
    // (those added before get white).
    void SetColor(const glm::vec4& color);
    // Appends another mesh's geometry moved by `transform` (normals follow correctly under
    // non-uniform scale). Blend shapes are not carried over, and its
    // submeshes join the current one.
    void Append(const Mesh& mesh, const glm::mat4& transform = glm::mat4(1.0f));

    // Triangles added from now on form the next submesh (drawn with the next material slot).
    // A builder that never calls it builds a mesh of one submesh.
    void BeginSubMesh();

    std::size_t vertexCount() const { return mesh_.positions.size(); }
    Mesh Build(std::string name);

    // A shape that moves every vertex along its normal by amount(position): the usual way to
    // make a "fatter" target for a body mesh.
    static Mesh::BlendShape InflateShape(const Mesh& mesh, std::string shapeName,
                                         const std::function<float(const glm::vec3&)>& amount);

private:
    Mesh mesh_;
    std::vector<std::uint32_t> subMeshStarts_;  // first index of each submesh begun
    glm::vec4 color_{1.0f};
    bool hasColor_ = false;
};

}  // namespace engine
