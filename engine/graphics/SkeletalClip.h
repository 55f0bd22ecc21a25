#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

// A skeletal animation clip: key lists per joint and channel, interpolated linearly (rotations
// along the shorter arc). Before its first key a track holds it, after its last the last.
struct SkeletalClip {
    enum class Channel { Translation, Rotation, Scale };
    struct Track {
        int joint = 0;
        Channel channel = Channel::Rotation;
        std::vector<float> times;       // increasing
        std::vector<glm::vec4> values;  // xyz, or a rotation's xyzw
    };
    std::string name;
    float length = 0.0f;  // the last key's time over every track
    std::vector<Track> tracks;
};

}  // namespace engine
