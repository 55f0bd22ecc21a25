#pragma once
#include <cstdint>
#include <variant>

#include "engine/anim/KeyframeClip.h"
#include "engine/anim/PingPongClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class ClipWrap : std::uint8_t {
    Loop,  // repeats for ever
    Once,  // plays one length (a ping-pong: there and back) and stops on its last pose
};

// Plays one simple clip on an object's local pose: a ping-pong sweep of one coordinate or a
// keyframe list. It moves its own object unless given another target. Clips advance after
// routines, before LateUpdate, in scaled game time, and only while the player is enabled and
// active; with playOnEnable (the default) every enable restarts the clip from its start.
class ClipPlayer : public Component {
public:
    // A clip that cannot play is refused with an error; the player keeps its old clip.
    bool SetClip(const PingPongClip& clip);
    bool SetClip(KeyframeClip clip);
    bool hasClip() const { return !std::holds_alternative<std::monostate>(clip_); }
    // The object the clip moves; nullptr: this player's own object. A target that dies stops the clip.
    void SetTarget(GameObject* target);

    // Starts the clip from its beginning and shows its first pose.
    void Play();
    // Stops the clip where it is; the object keeps that pose.
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    float time() const { return time_; }
    float length() const;
    // Position in the clip, 0 at the start and 1 at the end of one length.
    float normalizedTime() const;
    // Jumps to a place in the clip and shows its pose, playing or not.
    void SetNormalizedTime(float t);

    float speed = 1.0f;  // negative plays backwards
    ClipWrap wrap = ClipWrap::Loop;
    bool playOnEnable = true;

    void OnEnable() override;
    void OnDisable() override;

    // Moves the clip on by `deltaTime` seconds of game time; the ClipPlayerSystem calls it.
    void Advance(float deltaTime);

private:
    void Show();

    std::variant<std::monostate, PingPongClip, KeyframeClip> clip_;
    Ref<GameObject> target_;
    bool hasTarget_ = false;
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
