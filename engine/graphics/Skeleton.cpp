/*
 * Builds a joint's local matrix from its pose and looks joints up by name, the first match
 * winning.
 */
#include "engine/graphics/Skeleton.h"

namespace engine {

glm::mat4 JointPose::Matrix() const {
    glm::mat4 m = glm::mat4_cast(rotation);
    // Scaling the rotation's columns equals rotation times scale, so scale applies first, along
    // the joint's own axes.
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = glm::vec4(translation, 1.0f);
    return m;
}

int Skeleton::Find(std::string_view jointName) const {
    for (std::size_t i = 0; i < joints.size(); ++i)
        if (joints[i].name == jointName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
