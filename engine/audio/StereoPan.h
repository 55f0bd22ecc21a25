#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// How far left (-1) or right (1) a sound at `point` sits for a listener at `earsPosition` looking
// down its rotated forward axis: its sideways offset against the width of the view at its
// distance, so a sound near the edge of the screen pans most of the way and one straight ahead
// sits in the middle. Never wholly one side: what the player sees is heard with both ears.
float StereoPan(const glm::vec3& point, const glm::vec3& earsPosition, const glm::quat& earsRotation);

}  // namespace engine
