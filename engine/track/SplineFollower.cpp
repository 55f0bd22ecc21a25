/*
 * Carries an object along a track by adding how far the centre point moved since the last applied
 * pose. Start, Update and SetDistance first go through ReadyTrack, which places the follower on a
 * new track or adapts it to a rebuilt one. Update then advances the distance, applies the pose and
 * runs the arrival callback, in that order.
 */
#include "engine/track/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

void SplineFollower::Start() {
    if (!track) track = FindObjectOfType<SplineTrack>(true);
    if (SplineTrack* t = ReadyTrack()) ApplyPose(*t);
}

void SplineFollower::Update() {
    SplineTrack* t = ReadyTrack();
    if (!t) return;
    const bool arrived = follow && Advance(*t, Time::deltaTime());
    ApplyPose(*t);
    // Runs last, so the callback finds the object already at the end, and a SetDistance made in it
    // is not overwritten by this frame's pose.
    if (arrived && onEndReached) Guarded("SplineFollower.onEndReached", onEndReached);
}

void SplineFollower::SetDistance(float metres) {
    if (!std::isfinite(metres)) {
        Log::Error("SplineFollower on '" + gameObject().name + "': distance is not a finite number; ignored");
        return;
    }
    SplineTrack* t = ReadyTrack();
    if (!t) {
        // The length is not known yet, so only the lower bound applies; Place clamps the upper
        // one.
        distance_ = std::max(metres, 0.0f);
        distanceGiven_ = true;
        return;
    }
    distance_ = std::clamp(metres, 0.0f, t->length());
    endReached_ = false;
    ApplyPose(*t);
}

SplineTrack* SplineFollower::ReadyTrack() {
    SplineTrack* t = track.get();
    if (!t || t->empty()) {
        if (!warnedNoTrack_) {
            Log::Warning("SplineFollower on '" + gameObject().name + "' has no track with points; it stays put");
            warnedNoTrack_ = true;
        }
        return nullptr;
    }
    warnedNoTrack_ = false;
    if (!(placedOn_ == t->handle())) {
        Place(*t);
    } else if (seenRevision_ != t->revision()) {
        // A new centre line under the same follower: keep the distance, the offsets follow the line.
        distance_ = std::clamp(distance_, 0.0f, t->length());
        seenRevision_ = t->revision();
    }
    return t;
}

void SplineFollower::Place(SplineTrack& t) {
    const float projected = t.ProjectDistance(transform().position());
    // The offsets are measured from the point the object stands beside, even when a distance
    // was given beforehand.
    lastCentre_ = t.EvaluateAtDistance(projected).position;
    // An object at x = 2 beside a centre at x = 0, given a distance where the centre is at x = 5,
    // is moved by the next ApplyPose to x = 7.
    distance_ = distanceGiven_ ? std::clamp(distance_, 0.0f, t.length()) : projected;
    distanceGiven_ = false;
    placedOn_ = t.handle();
    seenRevision_ = t.revision();
    endReached_ = false;
}

float SplineFollower::TravelSign() const {
    const float sign = direction == Direction::Forward ? 1.0f : -1.0f;
    // Backward at -3 travels towards the track's end: the two signs cancel.
    return followSpeed < 0.0f ? -sign : sign;
}

bool SplineFollower::Advance(const SplineTrack& t, float deltaTime) {
    const float sign = direction == Direction::Forward ? 1.0f : -1.0f;
    // Uses the plain direction sign because followSpeed brings its own; TravelSign would count a
    // negative speed twice.
    const float step = followSpeed * deltaTime * sign;
    if (std::isfinite(step)) distance_ = std::clamp(distance_ + step, 0.0f, t.length());
    const bool atEnd = TravelSign() > 0.0f ? distance_ >= t.length() : distance_ <= 0.0f;
    // True only on the step that reaches the end. On a 10 m track, 9.8 plus a step of 0.5 clamps
    // to 10 and arrives; the next step is still at the end but reports nothing.
    const bool arrived = atEnd && !endReached_;
    endReached_ = atEnd;
    return arrived;
}

void SplineFollower::ApplyPose(const SplineTrack& t) {
    const SplineTrack::Sample centre = t.EvaluateAtDistance(distance_);
    Transform& tr = transform();
    const glm::vec3 p = tr.position();
    const glm::vec3 next(p.x + (centre.position.x - lastCentre_.x), p.y + (centre.position.y - lastCentre_.y),
                         centre.position.z);
    lastCentre_ = centre.position;
    if (next != p) tr.SetPosition(next);

    if (!faceDirection) return;
    const glm::vec3 travel = centre.tangent * TravelSign();
    if (std::abs(travel.x) + std::abs(travel.z) <= 1e-6f) return;  // straight up or down: no yaw to face
    // Travel along +z gives a yaw of 0, along +x a quarter turn.
    const glm::quat yaw = glm::angleAxis(std::atan2(travel.x, travel.z), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative are the same rotation, hence the absolute value; a rotation
    // that already matches is not written again.
    if (std::abs(glm::dot(yaw, tr.rotation())) < 1.0f - 1e-7f) tr.SetRotation(yaw);
}

}  // namespace engine
