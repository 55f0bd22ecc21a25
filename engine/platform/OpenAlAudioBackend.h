#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Sound through an OpenAL device: one AL source per voice, one AL buffer per clip (uploaded on
// its first play and kept while the clip lives). Sounds are panned, not placed in space: every
// source sits on a circle around the listener at its pan's angle, with no fall-off by distance,
// so a mono clip plays at its gain, nearer the speaker it is panned towards.
//
// The audio model keeps the clock; this backend follows it. When the model says a clip ended,
// the device is left to play out its last few milliseconds rather than being cut (a cut clicks).
// One backend at a time: it makes its context the current one.
class OpenAlAudioBackend : public AudioBackend {
public:
    // The default device, or null with the reason in `why` (no sound card, CI, a headless
    // display). A missing device is normal: the caller stays on the null backend.
    static std::unique_ptr<AudioBackend> TryCreate(std::string* why);
    // The named device (an OpenAL device specifier), or null with the reason in `why`.
    static std::unique_ptr<OpenAlAudioBackend> TryCreateOn(std::string_view deviceName, std::string* why);
    // A device that mixes into memory instead of a speaker, in stereo at `sampleRate`, for
    // listening to the output in tests (RenderStereo); null with the reason in `why` when this
    // OpenAL cannot.
    static std::unique_ptr<OpenAlAudioBackend> TryCreateLoopback(int sampleRate, std::string* why);

    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    std::string_view name() const override { return "openal"; }
    void CreateVoice(AudioVoiceId voice, std::string_view objectName) override;
    void DestroyVoice(AudioVoiceId voice) override;
    void Play(AudioVoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Seek(AudioVoiceId voice, float offsetSeconds) override;
    void Stop(AudioVoiceId voice) override;
    void Finished(AudioVoiceId voice) override;
    void SetGain(AudioVoiceId voice, float gain) override;
    void SetPitch(AudioVoiceId voice, float pitch) override;
    void SetLoop(AudioVoiceId voice, bool loop) override;
    void SetPan(AudioVoiceId voice, float pan) override;
    void SetListenerGain(float gain) override;
    void SetOutputPaused(bool paused) override;
    // Notices clips the device finished, drops buffers of clips nobody holds, reports AL errors.
    void Update(float realDeltaSeconds) override;

    // The next `frames` frames of a loopback device's mix, left and right interleaved (empty on
    // any other device).
    std::vector<float> RenderStereo(int frames);

    // The device's name as OpenAL reports it.
    const std::string& deviceName() const { return deviceName_; }
    // Whether the device is still sounding the voice (false for unknown voices).
    bool IsSounding(AudioVoiceId voice) const;
    // Seconds into its clip where the device has the voice now (0 for unknown or silent voices).
    float DeviceOffset(AudioVoiceId voice) const;
    // Clips the device played to their end, as seen by Update.
    std::size_t naturalEndCount() const { return naturalEnds_; }
    std::size_t voiceCount() const { return voices_.size(); }
    // Clips with a buffer on the device.
    std::size_t bufferCount() const { return buffers_.size(); }
    float listenerGain() const { return listenerGain_; }

private:
    struct Voice {
        ALuint source = 0;  // 0 when the device had no source left: the voice stays silent
        std::string objectName;
        std::shared_ptr<const AudioClip> clip;  // the clip attached to the source
        float pitch = 1.0f;
        bool playing = false;  // by the model: started and not paused, stopped or finished
        bool paused = false;
        bool sounding = false;  // by the device, as last seen
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;  // an expired clip frees its buffer
        ALuint buffer = 0;
    };

    using RenderSamples = void (*)(ALCdevice* device, ALCvoid* buffer, ALCsizei frames);

    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context);
    // A backend on an opened device with its context made current; the device is closed on failure.
    static std::unique_ptr<OpenAlAudioBackend> OnDevice(ALCdevice* device, const ALCint* attributes, std::string* why);

    Voice* Find(AudioVoiceId id);
    // The clip's buffer, uploaded on first use; 0 when the clip is empty or the upload failed.
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);
    // Starts or holds the device source as the voice's state asks (a pitch of 0 and a paused
    // output hold it).
    void StartSource(Voice& v);
    void DetachClip(Voice& v);
    void FreeUnusedBuffers();
    // Logs the pending AL error once per kind of call, so a broken device cannot flood the log.
    void CheckError(const char* what);

    ALCdevice* device_;
    ALCcontext* context_;
    std::string deviceName_;
    RenderSamples renderSamples_ = nullptr;  // set on a loopback device
    std::map<AudioVoiceId, Voice> voices_;
    std::map<const AudioClip*, Buffer> buffers_;
    std::size_t naturalEnds_ = 0;
    float listenerGain_ = 1.0f;
    bool outputPaused_ = false;
    bool warnedNoSource_ = false;
    bool warnedDisconnect_ = false;
    std::set<std::string> warnedErrors_;
};

}  // namespace engine
