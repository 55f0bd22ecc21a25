#include "engine/platform/ViewFrustum.h"

#include <cmath>

namespace engine {

namespace {
// A box must clear a plane by this much (metres, plus a share of its size) before it is left
// out, so rounding in the planes can never drop a mesh that touches the edge of the view.
constexpr float kSlack = 1e-3f;
constexpr float kRelativeSlack = 1e-3f;
}  // namespace

ViewFrustum::ViewFrustum(const glm::mat4& m) {
    // Rows of the matrix (glm stores columns): clip x, y and z each lie within [-w, w].
    glm::vec4 row[4];
    for (int i = 0; i < 4; ++i) row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (glm::vec4& p : planes_) {
        const float length = glm::length(glm::vec3(p));
        // A degenerate plane (a broken camera) culls nothing.
        p = length > 0.0f && std::isfinite(length) ? p / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

bool ViewFrustum::MayShow(const glm::mat4& model, const glm::vec3& localMin, const glm::vec3& localMax) const {
    const glm::vec3 centre = glm::vec3(model * glm::vec4((localMin + localMax) * 0.5f, 1.0f));
    const glm::vec3 half = (localMax - localMin) * 0.5f;
    // The world box around the placed box: each world axis gathers the reach of the three local ones.
    const glm::mat3 basis(model);
    const glm::vec3 reach = glm::abs(basis[0]) * half.x + glm::abs(basis[1]) * half.y + glm::abs(basis[2]) * half.z;
    if (!std::isfinite(centre.x + centre.y + centre.z + reach.x + reach.y + reach.z)) return true;
    const float slack = kSlack + kRelativeSlack * (reach.x + reach.y + reach.z);
    for (const glm::vec4& p : planes_) {
        const glm::vec3 n(p);
        const float distance = glm::dot(n, centre) + p.w;
        const float radius = glm::dot(glm::abs(n), reach);
        if (distance + radius < -slack) return false;
    }
    return true;
}

}  // namespace engine
