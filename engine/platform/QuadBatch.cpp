/*
 * Gathers coloured, textured triangles in memory and draws each run that shares a texture with one
 * call. Begin empties the batch and sets the shader's uniforms; quads, rectangles and triangles
 * then append vertices until a different texture or an explicit Flush sends them. The caller must
 * end with Flush, because neither Begin nor the destructor draws what is still pending. The shader
 * is bound in Begin and not again in Flush, so a program bound in between would be used for the
 * later draws.
 */
#include "engine/platform/QuadBatch.h"

#include <cstddef>

#include "engine/platform/DrawCounts.h"
#include "engine/platform/GlApi.h"

namespace engine {
namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Discarded fragments write no depth either, so nearly invisible texels cannot hide what is drawn
// behind them later.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
    if (fragColor.a <= 0.002) discard;
}
)";

}  // namespace

QuadBatch::QuadBatch() {
    if (!shader_.Build("sprite", kVertex, kFragment)) return;
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // Must be bound before the attribute pointers are set: each pointer records the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Begin(const glm::mat4& viewProjection) {
    vertices_.clear();
    texture_ = 0;
    if (!valid()) return;
    shader_.Use();
    shader_.Set("uViewProjection", viewProjection);
    shader_.Set("uTexture", 0);
}

void QuadBatch::UseTexture(unsigned texture) {
    if (texture == texture_) return;
    // Comes before the new texture is stored, since Flush binds texture_ for the vertices already
    // waiting.
    Flush();
    texture_ = texture;
}

void QuadBatch::Quad(const glm::vec3 (&c)[4], const glm::vec2 (&uv)[4], const glm::vec4& color, unsigned texture) {
    UseTexture(texture);
    const Vertex v[4] = {{c[0], uv[0], color}, {c[1], uv[1], color}, {c[2], uv[2], color}, {c[3], uv[3], color}};
    // Corners must run around the outline: the quad is split along the diagonal from 0 to 2,
    // giving six vertices without an index buffer.
    vertices_.insert(vertices_.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

void QuadBatch::Rect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                     unsigned texture) {
    const glm::vec3 corners[4] = {
        {min.x, min.y, 0.0f}, {max.x, min.y, 0.0f}, {max.x, max.y, 0.0f}, {min.x, max.y, 0.0f}};
    const glm::vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
    Quad(corners, uvs, color, texture);
}

void QuadBatch::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, unsigned texture) {
    UseTexture(texture);
    vertices_.insert(vertices_.end(), {a, b, c});
}

void QuadBatch::Flush() {
    if (vertices_.empty() || !valid()) {
        // Dropped even when nothing can be drawn, so the batch does not keep growing.
        vertices_.clear();
        return;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // Two quads, for example, are 12 vertices and count as 4 triangles.
    DrawCounts::Drew(vertices_.size() / 3);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine
