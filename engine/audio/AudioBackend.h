#pragma once
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Identifies one AudioSource to the backend; never reused while the system runs.
using AudioVoiceId = std::uint32_t;

// The seam between the audio model (AudioSource, AudioListener, AudioSystem) and a sound
// output. The model decides what plays, for how long and when it ends; a backend only mirrors
// those decisions onto a device (OpenAL) or into a record (NullAudioBackend). Calls come from
// the main thread, in the order the game caused them.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Short name for the log ("null", "openal").
    virtual std::string_view name() const = 0;

    virtual void CreateVoice(AudioVoiceId voice, std::string_view objectName) = 0;
    virtual void DestroyVoice(AudioVoiceId voice) = 0;

    // Starts `clip` at `offsetSeconds` into it, replacing whatever the voice was doing.
    virtual void Play(AudioVoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds) = 0;
    virtual void Pause(AudioVoiceId voice) = 0;
    virtual void Resume(AudioVoiceId voice) = 0;
    // Moves a playing or paused voice to `offsetSeconds` into its clip.
    virtual void Seek(AudioVoiceId voice, float offsetSeconds) = 0;
    // Stopped by the game (Stop, disabling, destroying, a new clip).
    virtual void Stop(AudioVoiceId voice) = 0;
    // A non-looping clip reached its end by the model's clock.
    virtual void Finished(AudioVoiceId voice) = 0;

    virtual void SetGain(AudioVoiceId voice, float gain) = 0;    // 0 to 1
    virtual void SetPitch(AudioVoiceId voice, float pitch) = 0;  // 1 is normal speed
    virtual void SetLoop(AudioVoiceId voice, bool loop) = 0;
    // Where the voice sits between the left (-1) and the right (1) speaker; 0 is the middle.
    virtual void SetPan(AudioVoiceId voice, float pan) = 0;
    // Multiplies every voice: 0 while no listener is enabled.
    virtual void SetListenerGain(float gain) = 0;
    // The game is paused: every voice holds where it is, silent, and goes on from there once the
    // output resumes. Calls for voices meanwhile take effect then.
    virtual void SetOutputPaused(bool paused) = 0;

    // Once per frame with the frame's real duration (a device backend refills streams here).
    virtual void Update(float /*realDeltaSeconds*/) {}
};

}  // namespace engine
