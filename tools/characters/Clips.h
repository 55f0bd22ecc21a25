#pragma once
#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "tools/characters/Rig.h"

namespace characters {

// A pose as turns of each joint from its rest (degrees about x, y, z: x pitches forward and
// down, y turns to the character's right, z rolls a right-side limb up) and the hips' shift.
struct Pose {
    std::array<glm::vec3, kJointCount> turns{};
    glm::vec3 hips{0.0f};
};

glm::quat Rotation(glm::vec3 turnsDegrees);

struct ClipKey {
    float time;
    Pose pose;
};

struct Clip {
    std::string name;
    std::vector<ClipKey> keys;  // evenly spaced, the last at the clip's length
};

// Every clip the characters play, the same for both (the boy's shoulders sit wider).
std::vector<Clip> Clips();

}  // namespace characters
