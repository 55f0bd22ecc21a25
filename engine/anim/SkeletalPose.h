#pragma once
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/SkeletalClip.h"
#include "engine/graphics/Skeleton.h"

namespace engine {

// Every joint's local placement: one frame of a skeleton.
struct SkeletonPose {
    std::vector<JointPose> joints;

    // The skeleton at rest.
    static SkeletonPose Rest(const Skeleton& skeleton);
};

// The clip at `seconds` (clamped to its length) over the rest pose: joints it has no track for
// keep their rest.
void SampleClip(const SkeletalClip& clip, float seconds, const Skeleton& skeleton, SkeletonPose& out);
// `a` towards `b` by `w` (0 all a, 1 all b); both of the same skeleton.
void BlendPoses(const SkeletonPose& a, const SkeletonPose& b, float w, SkeletonPose& out);
// What the vertex shader multiplies a vertex by, per joint: the joint's model-space placement
// in `pose` times its inverse bind matrix. At rest these are identities.
void SkinMatrices(const Skeleton& skeleton, const SkeletonPose& pose, std::vector<glm::mat4>& out);
// One vertex moved as the shader moves it: its position blended over its four joints.
glm::vec3 SkinPosition(const Mesh& mesh, std::size_t vertex, glm::vec3 position, std::span<const glm::mat4> skin);

}  // namespace engine
