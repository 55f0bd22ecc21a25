#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

enum class AudioEvent { Play, Pause, Resume, Stop, End, ListenerGain, OutputPause };
const char* AudioEventName(AudioEvent event);

// The output when there is no sound device (headless runs, CI, a machine without sound): it
// plays nothing but remembers every voice, what each one plays now, and a log of what happened,
// which tests and tools read.
class NullAudioBackend : public AudioBackend {
public:
    struct LogEntry {
        std::int64_t frame;
        std::string objectName;  // empty for listener changes
        std::string clipName;
        AudioEvent event;
        float value;  // Play: the start offset; ListenerGain: the gain; OutputPause: 1 paused, 0 resumed; else 0
    };
    struct Voice {
        AudioVoiceId id = 0;
        std::string objectName;
        std::string clipName;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        float pan = 0.0f;
        bool playing = false;
        bool paused = false;
    };

    // The log keeps the newest entries; older ones are dropped (and counted) beyond this.
    static constexpr std::size_t kLogCapacity = 8192;

    std::string_view name() const override { return "null"; }
    void CreateVoice(AudioVoiceId voice, std::string_view objectName) override;
    void DestroyVoice(AudioVoiceId voice) override;
    void Play(AudioVoiceId voice, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds) override;
    void Pause(AudioVoiceId voice) override;
    void Resume(AudioVoiceId voice) override;
    void Seek(AudioVoiceId /*voice*/, float /*offsetSeconds*/) override {}
    void Stop(AudioVoiceId voice) override;
    void Finished(AudioVoiceId voice) override;
    void SetGain(AudioVoiceId voice, float gain) override;
    void SetPitch(AudioVoiceId voice, float pitch) override;
    void SetLoop(AudioVoiceId voice, bool loop) override;
    void SetPan(AudioVoiceId voice, float pan) override;
    void SetListenerGain(float gain) override;
    void SetOutputPaused(bool paused) override;

    const std::deque<LogEntry>& log() const { return log_; }
    std::size_t droppedEntries() const { return dropped_; }
    void ClearLog() { log_.clear(); }
    // Entries of `event`, optionally only those of one clip.
    int Count(AudioEvent event, std::string_view clipName = {}) const;

    // Voices that are playing now (not paused), in voice order.
    std::vector<Voice> playing() const;
    bool IsPlaying(std::string_view clipName) const;
    // Null for an unknown voice.
    const Voice* voice(AudioVoiceId id) const;
    std::size_t voiceCount() const { return voices_.size(); }
    float listenerGain() const { return listenerGain_; }
    // Voices keep their playing state while the output is paused; nothing of them would be heard.
    bool outputPaused() const { return outputPaused_; }

private:
    Voice* Find(AudioVoiceId id);
    void Record(const Voice& v, AudioEvent event, float value = 0.0f);
    void Append(LogEntry entry);

    std::map<AudioVoiceId, Voice> voices_;
    std::deque<LogEntry> log_;
    std::size_t dropped_ = 0;
    float listenerGain_ = 0.0f;
    bool outputPaused_ = false;
};

}  // namespace engine
