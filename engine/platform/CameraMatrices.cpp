#include "engine/platform/CameraMatrices.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

CameraMatrices CameraMatrices::Look(glm::vec3 position, glm::quat rotation, float fieldOfView, float nearClip,
                                    float farClip, float aspect) {
    CameraMatrices m;
    m.position = position;
    m.right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    m.up = rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    m.forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);

    // Rows: eye x = right, eye y = up, eye z = -forward (GL looks down -z). The mirror this
    // implies turns the winding of every triangle: front faces are clockwise on screen.
    glm::mat4 v(1.0f);
    for (int i = 0; i < 3; ++i) {
        v[i][0] = m.right[i];
        v[i][1] = m.up[i];
        v[i][2] = -m.forward[i];
    }
    v[3][0] = -glm::dot(m.right, position);
    v[3][1] = -glm::dot(m.up, position);
    v[3][2] = glm::dot(m.forward, position);
    m.view = v;

    const float fov = std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f;
    const float nearPlane = std::isfinite(nearClip) && nearClip > 0.0f ? nearClip : 0.3f;
    const float farPlane = std::isfinite(farClip) && farClip > nearPlane ? farClip : nearPlane + 1000.0f;
    const float safeAspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
    m.projection = glm::perspective(glm::radians(fov), safeAspect, nearPlane, farPlane);
    return m;
}

}  // namespace engine
