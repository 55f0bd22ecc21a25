#pragma once
#include <glm/vec3.hpp>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on its object. The model is authoritative: isPlaying() and time()
// follow the audio system's clock whatever the output device does.
//
// - Audio runs in real time: playback advances by the frame's unscaled duration times the
//   pitch, so slow motion (a low time scale) neither slows nor stretches sounds.
// - A non-looping clip stops by itself at its end; a looping one wraps.
// - Play() restarts a playing source from the beginning and resumes a paused one (as UnPause).
// - A source that is disabled, or whose object is inactive, stops; Play() on it is ignored with
//   one warning per source. With playOnAwake set, it starts every time it becomes active and
//   enabled.
// - Listeners decide what is heard (AudioListener); sources keep running while none is enabled.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return volume_; }
    // Clamped into [0, 1]; a non-finite value is ignored with a warning.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    // Clamped into [0, 3]; a non-finite value is ignored with a warning.
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool playOnAwake = false;
    // Effects unless set; the device hears volume() times the group's volume (AudioSystem).
    AudioGroup group() const { return group_; }
    void SetGroup(AudioGroup group);

    // Where the sound is heard from. A centred source plays in the middle (the default); a placed
    // one pans by where it sits left or right of the listener's view, at its own object
    // (FollowObject) or at a point in the world (PlaceAt), followed each frame while it plays.
    void Centre();
    void FollowObject();
    void PlaceAt(const glm::vec3& worldPoint);
    bool placed() const { return placement_ != Placement::Centre; }
    // -1 (left) to 1 (right), as last worked out; 0 while centred.
    float pan() const { return pan_; }

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float time() const { return time_; }
    // Moves the play position (clamped into the clip); a playing source continues from there.
    void SetTime(float seconds);

    // The backend's name for this source; 0 until the source joined the audio system.
    AudioVoiceId voiceId() const { return voice_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State { Stopped, Playing, Paused };
    enum class Placement { Centre, Object, Point };

    // Joins the current engine's audio system on first need; false without a running engine.
    bool Join();
    void Leave();
    // Called by the system with the frame's real duration.
    void Advance(float realDeltaSeconds);
    // Sends the whole state to a (new) backend.
    void Mirror(AudioBackend& backend) const;
    AudioBackend* backend() const;
    // The gain the device gets: the volume under the group's switch.
    float DeviceGain() const;
    void SendGain() const;
    // Where a placed source is in the world now.
    glm::vec3 Place() const;
    // Sends the pan when it moved enough to be heard.
    void SetPanTo(float pan);
    void WarnOnce(const char* why);

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    AudioGroup group_ = AudioGroup::Effects;
    Placement placement_ = Placement::Centre;
    glm::vec3 point_{0.0f};
    float pan_ = 0.0f;
    State state_ = State::Stopped;
    float time_ = 0.0f;
    AudioSystem* system_ = nullptr;
    AudioVoiceId voice_ = 0;
    bool warned_ = false;
};

}  // namespace engine
