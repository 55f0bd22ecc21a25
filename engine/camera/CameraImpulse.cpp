#include "engine/camera/CameraImpulse.h"

#include <cmath>

namespace engine {

glm::vec3 CameraImpulse::Offset() const {
    if (age <= 0.0f || age >= duration || duration <= 0.0f) return glm::vec3(0.0f);
    // A squared fall-off reaches zero with zero slope, so the view settles without a jolt.
    const float remaining = 1.0f - age / duration;
    const float wave = std::sin(2.0f * 3.14159265f * frequency * age);
    return velocity * (amplitude * remaining * remaining * wave);
}

}  // namespace engine
