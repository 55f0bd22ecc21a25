#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/platform/ShaderProgram.h"

namespace engine {

// Textured, tinted triangles gathered into one buffer and drawn together until the texture
// changes: the UI, text, particles and world text all go through it.
class QuadBatch {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    bool valid() const { return shader_.valid(); }
    // Starts a pass in the given space (pixels for the UI, the camera's for the world).
    void Begin(const glm::mat4& viewProjection);
    // Corners counter-clockwise from bottom-left, with their texture coordinates.
    void Quad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& color, unsigned texture);
    // An axis-aligned rectangle in the pass's x/y plane.
    void Rect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color, unsigned texture);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, unsigned texture);
    void Flush();

private:
    void UseTexture(unsigned texture);

    ShaderProgram shader_;
    unsigned vao_ = 0;
    unsigned buffer_ = 0;
    unsigned texture_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
