#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A joint's local placement under its parent.
struct JointPose {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    glm::mat4 Matrix() const;
};

// The joints a skinned mesh bends with, parents before their children.
struct Skeleton {
    // The most joints a body may have: the renderer's bone matrices are a fixed array.
    static constexpr int kMaxJoints = 48;

    struct Joint {
        std::string name;
        int parent = -1;  // an earlier joint, or -1 for a root
        JointPose rest;
        glm::mat4 inverseBind{1.0f};  // model space to the joint's space at rest
    };
    std::vector<Joint> joints;

    int Find(std::string_view jointName) const;
    std::size_t size() const { return joints.size(); }
};

}  // namespace engine
