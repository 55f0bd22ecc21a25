#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// The view and projection of one camera, in OpenGL's clip conventions. The engine's world is
// left-handed (+x right, +y up, +z forward); the view matrix maps it onto GL's eye space
// (+x right, +y up, looking down -z), so +x still shows on the right of the screen.
struct CameraMatrices {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};

    glm::mat4 viewProjection() const { return projection * view; }

    // `fieldOfView` is vertical, in degrees; an aspect or clip range that makes no sense is
    // replaced by a safe one rather than producing a singular matrix.
    static CameraMatrices Look(glm::vec3 position, glm::quat rotation, float fieldOfView, float nearClip, float farClip,
                               float aspect);
};

}  // namespace engine
