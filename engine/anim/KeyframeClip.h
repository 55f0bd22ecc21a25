#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <vector>

namespace engine {

struct ClipKeyframe {
    float time = 0.0f;
    glm::vec3 localPosition{0.0f};
    std::optional<glm::quat> localRotation;  // all keys of a clip have one, or none does
};

// The local pose sampled at `time`; rotation only for clips that key it.
struct ClipPose {
    glm::vec3 localPosition{0.0f};
    std::optional<glm::quat> localRotation;
};

// Keys at increasing times, interpolated linearly (rotations along the shortest arc). Before the
// first key the clip holds it, after the last it holds the last. Its length is the last key's time.
struct KeyframeClip {
    std::vector<ClipKeyframe> keys;

    float length() const { return keys.empty() ? 0.0f : keys.back().time; }
    ClipPose Sample(float seconds) const;
    // Empty when the clip can be played, else why not.
    const char* Problem() const;
};

}  // namespace engine
