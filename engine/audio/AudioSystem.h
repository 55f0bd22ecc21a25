#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioListener;
class AudioSource;
class NullAudioBackend;

// Owns the audio output and advances every source's playback once per frame (before Update,
// by the frame's unscaled time). Starts on the null backend; the front end swaps in a device
// backend with SetBackend when one opens, and the new backend is told every voice's state.
class AudioSystem : public EngineSystem {
public:
    static constexpr SystemSlot kSlot = SystemSlot::Audio;

    AudioSystem();
    ~AudioSystem() override;

    // Null logs an error and keeps the current backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    // The backend when it is the null one (tests read its log), else null.
    NullAudioBackend* nullBackend();

    // 1 while any listener is active and enabled, else 0.
    float listenerGain() const { return listeners_.empty() ? 0.0f : 1.0f; }
    // The player's switch of a group, 0 to 1 (1 unless set): multiplies its sources' volumes.
    float groupVolume(AudioGroup group) const { return groupVolumes_[static_cast<int>(group)]; }
    // Clamped into [0, 1]; a non-finite value is ignored.
    void SetGroupVolume(AudioGroup group, float volume);
    // The game is paused (its window's pause): sources keep their state and place and the output
    // holds every voice until resumed, so a paused game is silent and its music goes on from
    // where it stopped.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    std::size_t sourceCount() const { return sources_.size(); }
    std::size_t playingCount() const;

    // Works out a placed source's pan from where the first enabled listener is and looks.
    void UpdatePan(AudioSource& source) const;

    void BeforeUpdate(float deltaTime) override;
    // Advances playback by `realDeltaSeconds`; BeforeUpdate calls it with the unscaled frame time.
    void Advance(float realDeltaSeconds);

private:
    friend class AudioSource;
    friend class AudioListener;

    void Join(AudioSource& source);
    void Leave(AudioSource& source);
    void ListenerOn(AudioListener& listener);
    void ListenerOff(AudioListener& listener);
    void SendListenerGain();

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;      // joined sources; each leaves before it dies
    std::vector<AudioListener*> listeners_;  // active and enabled listeners
    AudioVoiceId nextVoice_ = 1;
    float sentListenerGain_ = -1.0f;
    std::array<float, kAudioGroupCount> groupVolumes_{1.0f, 1.0f};
    bool paused_ = false;
};

}  // namespace engine
