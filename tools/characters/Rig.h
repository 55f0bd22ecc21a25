#pragma once
#include <array>
#include <glm/glm.hpp>

// The skeleton every character shares. Joints rest unrotated (their frames line up with the
// model's axes: x the character's right, y up, z forward), so a clip's rotations read as turns
// about those axes.
namespace characters {

enum class Kind { Girl, Boy };

enum Joint : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmR,
    ForearmR,
    HandR,
    UpperArmL,
    ForearmL,
    HandL,
    ThighR,
    ShinR,
    FootR,
    ThighL,
    ShinL,
    FootL,
    kJointCount
};

struct JointInfo {
    const char* name;
    int parent;  // -1 for the root
};

const std::array<JointInfo, kJointCount>& Joints();

// Where each joint rests, in model space.
std::array<glm::vec3, kJointCount> RestPositions(Kind kind);

// The joint on the other side (itself for the middle ones).
int Mirror(int joint);

}  // namespace characters
