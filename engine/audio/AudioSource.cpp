/*
 * Keeps a source's playback state and clock, and passes each change on to the backend once the
 * source has joined the audio system. Setters store the value first, so a source without a system
 * keeps its settings and Mirror sends them when it joins. The system drives Advance, which moves
 * time_ and decides when a clip ends; nothing is read back from the device. Joining happens in
 * Awake or at the first Play(), leaving in OnDestroy or the destructor.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

AudioSource::~AudioSource() { Leave(); }

void AudioSource::WarnOnce(const char* why) {
    if (warned_) return;
    warned_ = true;
    Log::Warning("AudioSource on '" + gameObject().name + "': " + why);
}

bool AudioSource::Join() {
    if (system_) return true;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return false;
    engine->GetSystem<AudioSystem>().Join(*this);
    // The system's Join sets system_ and voice_ on this object, so the pointer tells whether it
    // worked.
    return system_ != nullptr;
}

void AudioSource::Leave() {
    // Leaving clears system_, so the destructor's call after OnDestroy does nothing.
    if (system_) system_->Leave(*this);
}

AudioBackend* AudioSource::backend() const { return system_ ? &system_->backend() : nullptr; }

float AudioSource::DeviceGain() const { return system_ ? volume_ * system_->groupVolume(group_) : volume_; }

void AudioSource::SendGain() const {
    if (AudioBackend* b = backend()) b->SetGain(voice_, DeviceGain());
}

void AudioSource::SetGroup(AudioGroup group) {
    group_ = group;
    SendGain();
}

void AudioSource::Centre() {
    placement_ = Placement::Centre;
    SetPanTo(0.0f);
}

void AudioSource::FollowObject() {
    placement_ = Placement::Object;
    if (system_) system_->UpdatePan(*this);
}

void AudioSource::PlaceAt(const glm::vec3& worldPoint) {
    placement_ = Placement::Point;
    point_ = worldPoint;
    if (system_) system_->UpdatePan(*this);
}

glm::vec3 AudioSource::Place() const { return placement_ == Placement::Point ? point_ : transform().position(); }

void AudioSource::SetPanTo(float pan) {
    // A hundredth of the way across is below what the ear tells apart; not sending it keeps
    // a still scene from talking to the device every frame.
    constexpr float kAudibleStep = 0.01f;
    // Compares with the last pan kept, so slow drift still adds up: from 0.5, a pan of 0.506 is
    // dropped but 0.512 is sent. An exact 0 gets through from any other value, so Centre() truly
    // ends in the middle.
    if (std::abs(pan - pan_) < kAudibleStep && (pan != 0.0f || pan_ == 0.0f)) return;
    pan_ = pan;
    if (AudioBackend* b = backend()) b->SetPan(voice_, pan_);
}

void AudioSource::Mirror(AudioBackend& out) const {
    out.CreateVoice(voice_, gameObject().name);
    out.SetGain(voice_, DeviceGain());
    out.SetPan(voice_, pan_);
    out.SetPitch(voice_, pitch_);
    out.SetLoop(voice_, loop_);
    // Settings go first, so the voice starts with the right gain, pan, pitch and loop. A stopped
    // source needs no more; a paused one is started at time_ and then held there.
    if (state_ == State::Stopped) return;
    out.Play(voice_, clip_, time_);
    if (state_ == State::Paused) out.Pause(voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    // Stops before the swap, so the voice lets go of the old clip and time_ returns to 0.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        WarnOnce("volume is not a number; ignored");
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    SendGain();
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) {
        WarnOnce("pitch is not a number; ignored");
        return;
    }
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
    if (AudioBackend* b = backend()) b->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* b = backend()) b->SetLoop(voice_, loop_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        WarnOnce("cannot play while disabled or inactive");
        return;
    }
    if (!clip_) {
        WarnOnce("has no clip to play");
        return;
    }
    if (state_ == State::Paused) {
        UnPause();
        return;
    }
    Join();
    state_ = State::Playing;
    time_ = 0.0f;
    // The pan is worked out before the voice starts, so the first moment is already heard from the
    // right side.
    if (placed() && system_) system_->UpdatePan(*this);
    if (AudioBackend* b = backend()) b->Play(voice_, clip_, 0.0f);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (AudioBackend* b = backend()) b->Pause(voice_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (AudioBackend* b = backend()) b->Resume(voice_);
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    time_ = 0.0f;
    if (AudioBackend* b = backend()) b->Stop(voice_);
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) {
        WarnOnce("time is not a number; ignored");
        return;
    }
    // Without a clip the upper bound is 0, so the position can only be 0.
    time_ = std::clamp(seconds, 0.0f, clip_ ? clip_->length() : 0.0f);
    if (state_ == State::Stopped) return;
    if (AudioBackend* b = backend()) b->Seek(voice_, time_);
}

void AudioSource::Advance(float realDeltaSeconds) {
    if (state_ != State::Playing || !clip_) return;
    const float length = clip_->length();
    time_ += realDeltaSeconds * pitch_;
    if (time_ < length) return;
    if (loop_ && length > 0.0f) {
        // Keeps the overshoot so loops stay in time: at 1.9 s of a 2 s clip, a 0.2 s frame at
        // pitch 1.5 reaches 2.2 and wraps to 0.2. An empty looping clip ends below instead, as
        // fmod by 0 gives no number.
        time_ = std::fmod(time_, length);
        return;
    }
    state_ = State::Stopped;
    time_ = 0.0f;
    // Reported as Finished and not through Stop(), so the backend can tell a natural end from a
    // stop by the game.
    if (AudioBackend* b = backend()) b->Finished(voice_);
}

void AudioSource::Awake() { Join(); }

void AudioSource::OnEnable() {
    // OnEnable runs at each activation, and OnDisable has reset the source by then, so the clip
    // starts from its beginning.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Leave(); }

}  // namespace engine
