#pragma once
#include <glm/glm.hpp>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshBuilder.h"

// Small helpers for composing content meshes out of primitives.
namespace ModelParts {

// Where a part goes: translation, then rotation (degrees, applied z, x, y like transforms), then scale.
struct Placement {
    glm::vec3 position{0.0f};
    glm::vec3 eulerDegrees{0.0f};
    glm::vec3 scale{1.0f};
};

glm::mat4 MatrixOf(const Placement& placement);

// Appends `part` painted in `color` at `placement`.
void AddPart(engine::MeshBuilder& builder, const engine::Mesh& part, const glm::vec4& color,
             const Placement& placement);

// 0..255 RGB to a vertex colour.
constexpr glm::vec4 Rgb(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

}  // namespace ModelParts
