/*
 * Places primitives inside a larger mesh by turning a Placement into a matrix and appending the
 * part through it.
 */
#include "content/models/ModelParts.h"

#include "engine/core/Transform.h"

namespace ModelParts {

glm::mat4 MatrixOf(const Placement& placement) {
    glm::mat4 m = glm::mat4(1.0f);
    m[3] = glm::vec4(placement.position, 1.0f);
    const glm::mat4 rotation = glm::mat4_cast(engine::Transform::QuatFromEuler(placement.eulerDegrees));
    glm::mat4 scale = glm::mat4(1.0f);
    scale[0][0] = placement.scale.x;
    scale[1][1] = placement.scale.y;
    scale[2][2] = placement.scale.z;
    // Scale acts first, along the part's own axes, so a squashed part keeps its proportions when
    // turned.
    return m * rotation * scale;
}

void AddPart(engine::MeshBuilder& builder, const engine::Mesh& part, const glm::vec4& color,
             const Placement& placement) {
    // The builder holds the current colour, so it must be set before Append.
    builder.SetColor(color);
    builder.Append(part, MatrixOf(placement));
}

}  // namespace ModelParts
