/*
 * Keeps a table of voices by id and turns each playback call into a state change there plus a log
 * entry stamped with the engine's frame. Calls on an id that is not in the table do nothing. Play
 * starts a voice from any state, while Pause, Resume, Stop and Finished first check that the voice
 * is in a state they can leave, so a repeated Pause adds no entry. Gain, pitch, loop and pan are
 * stored without being logged.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Without a running engine entries carry frame 0, so the backend also works on its own.
std::int64_t CurrentFrame() {
    Engine* e = Engine::TryCurrent();
    return e ? e->time().frameCount : 0;
}

}  // namespace

const char* AudioEventName(AudioEvent event) {
    switch (event) {
        case AudioEvent::Play:
            return "play";
        case AudioEvent::Pause:
            return "pause";
        case AudioEvent::Resume:
            return "resume";
        case AudioEvent::Stop:
            return "stop";
        case AudioEvent::End:
            return "end";
        case AudioEvent::ListenerGain:
            return "listener-gain";
        case AudioEvent::OutputPause:
            return "output-pause";
    }
    return "?";
}

NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoiceId id) {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioBackend::Voice* NullAudioBackend::voice(AudioVoiceId id) const {
    auto it = voices_.find(id);
    return it == voices_.end() ? nullptr : &it->second;
}

// Makes room before adding, so the log stays within its capacity: with 8192 entries held, the next
// one removes the oldest and raises `dropped_` by one.
void NullAudioBackend::Append(LogEntry entry) {
    if (log_.size() >= kLogCapacity) {
        log_.pop_front();
        ++dropped_;
    }
    log_.push_back(std::move(entry));
}

// The names are copied into the entry, so it stays readable after its voice is destroyed.
void NullAudioBackend::Record(const Voice& v, AudioEvent event, float value) {
    Append({CurrentFrame(), v.objectName, v.clipName, event, value});
}

void NullAudioBackend::CreateVoice(AudioVoiceId id, std::string_view objectName) {
    // An id that already exists keeps its entry: its name is replaced, but its clip, gain and
    // playing state stay.
    Voice& v = voices_[id];
    v.id = id;
    v.objectName = std::string(objectName);
}

void NullAudioBackend::DestroyVoice(AudioVoiceId id) { voices_.erase(id); }

void NullAudioBackend::Play(AudioVoiceId id, const std::shared_ptr<const AudioClip>& clip, float offsetSeconds) {
    Voice* v = Find(id);
    if (!v) return;
    // A null clip still counts as playing, under an empty clip name.
    v->clipName = clip ? clip->name() : std::string();
    v->playing = true;
    v->paused = false;
    Record(*v, AudioEvent::Play, offsetSeconds);
}

void NullAudioBackend::Pause(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v || !v->playing) return;
    v->playing = false;
    v->paused = true;
    Record(*v, AudioEvent::Pause);
}

void NullAudioBackend::Resume(AudioVoiceId id) {
    Voice* v = Find(id);
    // `playing` and `paused` are never both true, and a stopped or ended voice has neither, so it
    // needs Play to start again.
    if (!v || !v->paused) return;
    v->playing = true;
    v->paused = false;
    Record(*v, AudioEvent::Resume);
}

void NullAudioBackend::Stop(AudioVoiceId id) {
    Voice* v = Find(id);
    if (!v || (!v->playing && !v->paused)) return;
    v->playing = v->paused = false;
    Record(*v, AudioEvent::Stop);
}

void NullAudioBackend::Finished(AudioVoiceId id) {
    Voice* v = Find(id);
    // A paused voice cannot end; it has to be resumed first.
    if (!v || !v->playing) return;
    v->playing = false;
    Record(*v, AudioEvent::End);
}

void NullAudioBackend::SetGain(AudioVoiceId id, float gain) {
    if (Voice* v = Find(id)) v->gain = gain;
}

void NullAudioBackend::SetPitch(AudioVoiceId id, float pitch) {
    if (Voice* v = Find(id)) v->pitch = pitch;
}

void NullAudioBackend::SetLoop(AudioVoiceId id, bool loop) {
    if (Voice* v = Find(id)) v->loop = loop;
}

void NullAudioBackend::SetPan(AudioVoiceId id, float pan) {
    if (Voice* v = Find(id)) v->pan = pan;
}

void NullAudioBackend::SetListenerGain(float gain) {
    // The gain starts at 0, so a first call with 0 leaves no entry.
    if (gain == listenerGain_) return;
    listenerGain_ = gain;
    Append({CurrentFrame(), {}, {}, AudioEvent::ListenerGain, gain});
}

void NullAudioBackend::SetOutputPaused(bool paused) {
    if (paused == outputPaused_) return;
    outputPaused_ = paused;
    Append({CurrentFrame(), {}, {}, AudioEvent::OutputPause, paused ? 1.0f : 0.0f});
}

int NullAudioBackend::Count(AudioEvent event, std::string_view clipName) const {
    int n = 0;
    // An empty `clipName` matches every clip. Entries already dropped or cleared are not counted.
    for (const LogEntry& e : log_)
        if (e.event == event && (clipName.empty() || e.clipName == clipName)) ++n;
    return n;
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::playing() const {
    std::vector<Voice> out;
    // The map is sorted by id, which gives the voice order; the results are copies and do not
    // follow later changes.
    for (const auto& [id, v] : voices_)
        if (v.playing) out.push_back(v);
    return out;
}

bool NullAudioBackend::IsPlaying(std::string_view clipName) const {
    for (const auto& [id, v] : voices_)
        if (v.playing && v.clipName == clipName) return true;
    return false;
}

}  // namespace engine
