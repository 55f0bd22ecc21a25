#pragma once
#include <glm/glm.hpp>

namespace engine {

// One shake: a damped oscillation along the impulse's velocity that starts at zero, peaks in
// its first cycle and returns to exactly zero after `duration` seconds of game time.
struct CameraImpulse {
    glm::vec3 velocity{0.0f, 1.0f, 0.0f};
    float amplitude = 0.15f;  // metres of peak displacement per unit of velocity
    float duration = 0.4f;    // seconds
    float frequency = 10.0f;  // oscillations per second
    float age = 0.0f;         // seconds since it started

    bool finished() const { return age >= duration; }
    // Displacement of the view at the current age.
    glm::vec3 Offset() const;
};

}  // namespace engine
