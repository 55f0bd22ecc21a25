#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/track/SplineTrack.h"

namespace engine {

// Carries its object along a SplineTrack, in game time.
//
// Two switches: the component's enabled flag (SetEnabled) says whether the follower touches the
// object at all; `follow` says whether it advances. Enabled with follow off, it holds the object
// at its current distance (z pinned to the track) without moving it on.
//
// What it writes, each frame it is enabled (world space, p = the object's position as steering
// and physics left it, c = the centre point it applied last frame, c' = the centre point now):
//   z  = c'.z                 the track decides how far along the object is;
//   x  = p.x + (c'.x - c.x)   steering's sideways offset from the centre line is kept;
//   y  = p.y + (c'.y - c.y)   physics' height above the centre line is kept (a jump stays a jump).
// On a flat straight track along +z, x and y are therefore never touched. The sideways axis is
// world x even where the track bends. With faceDirection the object's rotation becomes a pure
// yaw towards the direction of travel (pitch and roll are dropped). A Rigidbody on the object
// picks the moved transform up by itself.
class SplineFollower : public Component {
public:
    enum class Direction : std::uint8_t { Forward, Backward };

    // Null at Start: the scene's first SplineTrack is used (a warning when there is none).
    Ref<SplineTrack> track;
    bool follow = true;
    float followSpeed = 1.0f;  // metres per second of game time
    Direction direction = Direction::Forward;
    bool faceDirection = true;
    // Called once each time the follower arrives at the end it travels towards (the track's end
    // going forward, its start going backward); the distance stays clamped there.
    std::function<void()> onEndReached;

    void Start() override;
    void Update() override;

    float distance() const { return distance_; }
    // Moves the object to `metres` along the track now (clamped), keeping its offsets.
    void SetDistance(float metres);
    // The follower sits at the end it travels towards.
    bool endReached() const { return endReached_; }

private:
    SplineTrack* ReadyTrack();
    void Place(SplineTrack& t);
    // Advances along the track; true on the step that arrives at the end.
    bool Advance(const SplineTrack& t, float deltaTime);
    void ApplyPose(const SplineTrack& t);
    float TravelSign() const;

    float distance_ = 0.0f;
    glm::vec3 lastCentre_{0.0f};
    Handle placedOn_;  // the track distance_ and lastCentre_ refer to
    std::uint64_t seenRevision_ = 0;
    bool distanceGiven_ = false;  // SetDistance came before there was a track
    bool endReached_ = false;
    bool warnedNoTrack_ = false;
};

}  // namespace engine
