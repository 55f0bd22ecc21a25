/*
 * Samples a list of timed keys into a local pose and checks that such a list can be played. Sample
 * searches the keys by time and relies on the order that Problem enforces, so a clip should pass
 * Problem before it is sampled.
 */
#include "engine/anim/KeyframeClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

ClipPose KeyframeClip::Sample(float seconds) const {
    if (keys.empty()) return {};
    if (seconds <= keys.front().time) return {keys.front().localPosition, keys.front().localRotation};
    if (seconds >= keys.back().time) return {keys.back().localPosition, keys.back().localRotation};
    // The first key after `seconds`; the one before it starts the segment.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), seconds, [](float t, const ClipKeyframe& k) { return t < k.time; });
    // The two end checks above leave a key on either side, so neither next nor the one before it
    // falls outside the list.
    const ClipKeyframe& b = *next;
    const ClipKeyframe& a = *(next - 1);
    // Keys at 1 s and 3 s sampled at 1.5 s give 0.25, a quarter of the way from a to b.
    const float f = (seconds - a.time) / (b.time - a.time);
    ClipPose pose{glm::mix(a.localPosition, b.localPosition, f), std::nullopt};
    if (a.localRotation && b.localRotation) pose.localRotation = glm::slerp(*a.localRotation, *b.localRotation, f);
    return pose;
}

const char* KeyframeClip::Problem() const {
    if (keys.empty()) return "the clip has no keys";
    if (!std::isfinite(keys.front().time) || keys.front().time < 0.0f) return "the first key's time must be 0 or more";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const ClipKeyframe& k = keys[i];
        if (!std::isfinite(k.time)) return "a key's time is not a number";
        // The binary search in Sample needs rising times; equal times are refused too.
        if (i > 0 && !(k.time > keys[i - 1].time)) return "key times must increase";
        if (k.localRotation.has_value() != keys.front().localRotation.has_value())
            return "either every key has a rotation or none does";
        const glm::vec3& p = k.localPosition;
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return "a key's position is not a number";
    }
    return "";
}

}  // namespace engine
