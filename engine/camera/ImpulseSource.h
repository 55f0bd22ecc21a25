#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Shakes the view on demand. Every impulse is a short damped oscillation along its velocity
// that every brain adds to the position it shows; impulses add up and each returns to exactly
// zero after `duration` seconds of game time. It works whether or not its own object is active:
// a shake is a call, not a behaviour.
class ImpulseSource : public Component {
public:
    glm::vec3 defaultVelocity{0.0f, 1.0f, 0.0f};
    float amplitude = 0.15f;  // metres of peak displacement per unit of velocity
    float duration = 0.4f;    // seconds
    float frequency = 10.0f;  // oscillations per second

    void GenerateImpulse();
    void GenerateImpulse(const glm::vec3& velocity);
};

}  // namespace engine
