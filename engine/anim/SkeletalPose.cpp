/*
 * Turns clips into joint poses, and poses into the matrices that move mesh vertices. SampleClip
 * fills a pose from a clip's tracks, BlendPoses mixes two such poses, SkinMatrices chains the
 * joints from parent to child, and SkinPosition applies the resulting matrices to one vertex.
 * Poses are matched to the skeleton by joint index alone, so a pose must come from the skeleton it
 * is used with.
 */
#include "engine/anim/SkeletalPose.h"

#include <algorithm>

namespace engine {
namespace {

// The track's value at `t`: the keys around it interpolated linearly.
glm::vec4 SampleTrack(const SkeletalClip::Track& track, float t, bool rotation) {
    const std::vector<float>& times = track.times;
    if (times.empty()) return glm::vec4(0.0f);
    if (t <= times.front()) return track.values.front();
    if (t >= times.back()) return track.values.back();
    // Here t lies strictly between the first and last times, so next is at least 1 and still a
    // valid index.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const std::size_t prev = next - 1;
    const float span = times[next] - times[prev];
    const float w = span > 0.0f ? (t - times[prev]) / span : 0.0f;
    const glm::vec4 a = track.values[prev], b = track.values[next];
    if (!rotation) return glm::mix(a, b, w);
    // Tracks store a quaternion as x, y, z, w, but the glm constructor takes w first.
    const glm::quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative makes the turn go the short way round.
    const glm::quat q = glm::slerp(qa, glm::dot(qa, qb) < 0.0f ? -qb : qb, w);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

SkeletonPose SkeletonPose::Rest(const Skeleton& skeleton) {
    SkeletonPose pose;
    for (const Skeleton::Joint& joint : skeleton.joints) pose.joints.push_back(joint.rest);
    return pose;
}

void SampleClip(const SkeletalClip& clip, float seconds, const Skeleton& skeleton, SkeletonPose& out) {
    out.joints.resize(skeleton.size());
    // Starting from the rest pose gives a value to every joint and channel that the clip has no
    // track for, and clears what an earlier sample left in out.
    for (std::size_t j = 0; j < skeleton.size(); ++j) out.joints[j] = skeleton.joints[j].rest;
    const float t = std::clamp(seconds, 0.0f, clip.length);
    for (const SkeletalClip::Track& track : clip.tracks) {
        // Tracks for joints this skeleton does not have are passed over.
        if (track.joint < 0 || static_cast<std::size_t>(track.joint) >= out.joints.size()) continue;
        JointPose& joint = out.joints[static_cast<std::size_t>(track.joint)];
        const bool rotation = track.channel == SkeletalClip::Channel::Rotation;
        const glm::vec4 v = SampleTrack(track, t, rotation);
        if (rotation)
            joint.rotation = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
        else if (track.channel == SkeletalClip::Channel::Translation)
            joint.translation = glm::vec3(v);
        else
            joint.scale = glm::vec3(v);
    }
}

// Weight 0 gives a and 1 gives b, over the joints both have. The output may be the same object as
// an input, as SkeletalPlayer::Evaluate does with b, because each joint is computed in full before
// it is written.
void BlendPoses(const SkeletonPose& a, const SkeletonPose& b, float w, SkeletonPose& out) {
    const std::size_t n = std::min(a.joints.size(), b.joints.size());
    out.joints.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        const JointPose &pa = a.joints[j], &pb = b.joints[j];
        const glm::quat qb = glm::dot(pa.rotation, pb.rotation) < 0.0f ? -pb.rotation : pb.rotation;
        out.joints[j] = {glm::mix(pa.translation, pb.translation, w), glm::normalize(glm::slerp(pa.rotation, qb, w)),
                         glm::mix(pa.scale, pb.scale, w)};
    }
}

void SkinMatrices(const Skeleton& skeleton, const SkeletonPose& pose, std::vector<glm::mat4>& out) {
    const std::size_t n = std::min(skeleton.size(), pose.joints.size());
    std::vector<glm::mat4> global(n);
    out.resize(skeleton.size(), glm::mat4(1.0f));
    for (std::size_t j = 0; j < n; ++j) {
        const int parent = skeleton.joints[j].parent;
        const glm::mat4 local = pose.joints[j].Matrix();
        // Parents come first in a skeleton, so theirs is already known.
        global[j] = parent >= 0 && static_cast<std::size_t>(parent) < j
                        ? global[static_cast<std::size_t>(parent)] * local
                        : local;
        // The inverse bind matrix takes a vertex from the bind pose into the joint's own space,
        // and the global matrix carries it from there to the posed place.
        out[j] = global[j] * skeleton.joints[j].inverseBind;
    }
}

glm::vec3 SkinPosition(const Mesh& mesh, std::size_t vertex, glm::vec3 position, std::span<const glm::mat4> skin) {
    // A vertex without joint data is not skinned and stays where it is.
    if (vertex >= mesh.jointIndices.size()) return position;
    const glm::u8vec4 joints = mesh.jointIndices[vertex];
    const glm::vec4 weights = mesh.jointWeights[vertex];
    glm::vec4 sum(0.0f);
    for (int k = 0; k < 4; ++k) {
        const std::size_t j = joints[k];
        if (weights[k] == 0.0f || j >= skin.size()) continue;
        sum += weights[k] * (skin[j] * glm::vec4(position, 1.0f));
    }
    // The sum is not divided by the total weight, so the weights should add up to 1. With weights
    // 0.75 and 0.25, one joint moved 4 units along x and the other at rest, the vertex moves 3
    // units.
    return glm::vec3(sum);
}

}  // namespace engine
