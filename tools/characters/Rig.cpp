/*
 * Holds the skeleton's fixed data: the joint tree, each joint's rest position for either kind of
 * character, and the pairing of left with right. All of it is keyed by Joint values, so the enum,
 * the table and the switch must change together. RestPositions sets the middle and right joints
 * directly and derives the left ones through Mirror.
 */
#include "tools/characters/Rig.h"

namespace characters {

// Rows follow the order of the Joint enum, with every parent above its children; AddSkeleton needs
// a parent's node to exist before it attaches a child.
const std::array<JointInfo, kJointCount>& Joints() {
    static const std::array<JointInfo, kJointCount> joints{{{"Hips", -1},
                                                            {"Spine", Hips},
                                                            {"Chest", Spine},
                                                            {"Neck", Chest},
                                                            {"Head", Neck},
                                                            {"UpperArm.R", Chest},
                                                            {"Forearm.R", UpperArmR},
                                                            {"Hand.R", ForearmR},
                                                            {"UpperArm.L", Chest},
                                                            {"Forearm.L", UpperArmL},
                                                            {"Hand.L", ForearmL},
                                                            {"Thigh.R", Hips},
                                                            {"Shin.R", ThighR},
                                                            {"Foot.R", ShinR},
                                                            {"Thigh.L", Hips},
                                                            {"Shin.L", ThighL},
                                                            {"Foot.L", ShinL}}};
    return joints;
}

std::array<glm::vec3, kJointCount> RestPositions(Kind kind) {
    // Shoulder width is the only difference between the kinds.
    const float shoulder = kind == Kind::Boy ? 0.2f : 0.18f;
    std::array<glm::vec3, kJointCount> p{};
    p[Hips] = {0.0f, 0.86f, 0.0f};
    p[Spine] = {0.0f, 1.0f, 0.0f};
    p[Chest] = {0.0f, 1.15f, 0.0f};
    p[Neck] = {0.0f, 1.34f, 0.0f};
    p[Head] = {0.0f, 1.45f, 0.0f};
    // Arms hang out at an angle, clear of the belly at its fattest.
    p[UpperArmR] = {shoulder, 1.3f, 0.0f};
    // Arm joints are offsets from the one above, so wider shoulders carry the whole arm: the hand
    // lands at x 0.47 for the boy and 0.45 for the girl.
    p[ForearmR] = p[UpperArmR] + glm::vec3(0.15f, -0.15f, 0.0f);
    p[HandR] = p[ForearmR] + glm::vec3(0.12f, -0.13f, 0.02f);
    p[ThighR] = {0.105f, 0.8f, 0.0f};
    p[ShinR] = {0.115f, 0.45f, 0.01f};
    p[FootR] = {0.115f, 0.11f, -0.01f};
    // Must run after the right side is set, which it copies with x negated.
    for (int j : {UpperArmR, ForearmR, HandR, ThighR, ShinR, FootR}) {
        const glm::vec3 r = p[std::size_t(j)];
        p[std::size_t(Mirror(j))] = {-r.x, r.y, r.z};
    }
    return p;
}

// Applying it twice gives the same joint back.
int Mirror(int joint) {
    switch (joint) {
        case UpperArmR:
            return UpperArmL;
        case ForearmR:
            return ForearmL;
        case HandR:
            return HandL;
        case ThighR:
            return ThighL;
        case ShinR:
            return ShinL;
        case FootR:
            return FootL;
        case UpperArmL:
            return UpperArmR;
        case ForearmL:
            return ForearmR;
        case HandL:
            return HandR;
        case ThighL:
            return ThighR;
        case ShinL:
            return ShinR;
        case FootL:
            return FootR;
        default:
            return joint;
    }
}

}  // namespace characters
