/*
 * Turns clip time into a local pose on a GameObject. Enabling registers the player with
 * ClipPlayerSystem, whose frame pass calls Advance; that moves time_ by speed, wraps or stops it,
 * and hands over to Show, which samples the clip and writes the transform. Play and
 * SetNormalizedTime also end in Show, so a jump is visible at once.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/ClipPlayerSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

bool ClipPlayer::SetClip(const PingPongClip& clip) {
    if (const std::string problem = clip.Problem(); !problem.empty()) {
        Log::Error("ClipPlayer on '" + gameObject().name + "': ping-pong clip refused: " + problem);
        return false;
    }
    clip_ = clip;
    // A shorter clip pulls the time back to its end: 3 s into the old clip becomes 2 s in a 2 s
    // clip.
    time_ = std::min(time_, length());
    return true;
}

bool ClipPlayer::SetClip(KeyframeClip clip) {
    if (const std::string problem = clip.Problem(); !problem.empty()) {
        Log::Error("ClipPlayer on '" + gameObject().name + "': keyframe clip refused: " + problem);
        return false;
    }
    clip_ = std::move(clip);
    time_ = std::min(time_, length());
    return true;
}

void ClipPlayer::SetTarget(GameObject* target) {
    target_ = target;
    // Kept apart from the Ref so that Show can tell a target that died from none being set.
    hasTarget_ = target != nullptr;
}

float ClipPlayer::length() const {
    if (const auto* p = std::get_if<PingPongClip>(&clip_)) return p->period;
    if (const auto* k = std::get_if<KeyframeClip>(&clip_)) return k->length();
    return 0.0f;
}

float ClipPlayer::normalizedTime() const {
    const float len = length();
    return len > 0.0f ? time_ / len : 0.0f;
}

void ClipPlayer::SetNormalizedTime(float t) {
    if (!std::isfinite(t)) {
        Log::Error("ClipPlayer on '" + gameObject().name + "': normalized time is not a number; unchanged");
        return;
    }
    const float len = length();
    // On a 2 s loop, 1.25 gives 0.5 s, and -0.25 gives -0.5 s, which the next line lifts to 1.5 s.
    time_ = wrap == ClipWrap::Loop && len > 0.0f ? std::fmod(t, 1.0f) * len : std::clamp(t, 0.0f, 1.0f) * len;
    if (time_ < 0.0f) time_ += len;
    Show();
}

void ClipPlayer::Play() {
    if (!hasClip()) {
        Log::Warning("ClipPlayer on '" + gameObject().name + "': Play without a clip does nothing");
        return;
    }
    // A backward Once clip starts at its end, as Advance would stop it at once at 0; a backward
    // loop simply wraps.
    time_ = speed < 0.0f && wrap == ClipWrap::Once ? length() : 0.0f;
    playing_ = true;
    Show();
}

void ClipPlayer::Advance(float deltaTime) {
    if (!playing_) return;
    const float len = length();
    time_ += deltaTime * speed;
    if (wrap == ClipWrap::Loop) {
        if (len > 0.0f) {
            time_ = std::fmod(time_, len);
            if (time_ < 0.0f) time_ += len;
        }
    } else if (time_ >= len) {
        // Once: stop on the pose at the end we ran into.
        time_ = len;
        playing_ = false;
    } else if (time_ <= 0.0f && speed < 0.0f) {
        // The speed test keeps a forward clip playing while it still stands at 0, as after a
        // zero-length frame.
        time_ = 0.0f;
        playing_ = false;
    }
    Show();
}

void ClipPlayer::Show() {
    GameObject* object = hasTarget_ ? target_.get() : &gameObject();
    if (!object) {
        playing_ = false;  // the target is gone
        return;
    }
    Transform& t = object->transform;
    if (const auto* p = std::get_if<PingPongClip>(&clip_)) {
        // The whole position is read first so that the two coordinates not swept keep their
        // values.
        glm::vec3 local = t.localPosition();
        local[static_cast<int>(p->axis)] = p->Sample(time_);
        t.SetLocalPosition(local);
    } else if (const auto* k = std::get_if<KeyframeClip>(&clip_)) {
        const ClipPose pose = k->Sample(time_);
        t.SetLocalPosition(pose.localPosition);
        if (pose.localRotation) t.SetLocalRotation(*pose.localRotation);
    }
}

void ClipPlayer::OnEnable() {
    Engine::Current().GetSystem<ClipPlayerSystem>().Add(*this);
    if (playOnEnable && hasClip()) Play();
}

void ClipPlayer::OnDisable() {
    if (Engine* engine = Engine::TryCurrent())
        if (auto* system = engine->FindSystem<ClipPlayerSystem>()) system->Remove(*this);
}

}  // namespace engine
