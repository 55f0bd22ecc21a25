/*
 * Owns the backend and holds plain pointers to the joined sources and enabled listeners, which
 * take themselves off the lists before they die. Each frame it advances the sources' clocks,
 * refreshes the pan of placed ones that still play, and then updates the backend. Backends can be
 * swapped at any time, because the full state lives in the sources and is mirrored onto the new
 * one.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/StereoPan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) { SendListenerGain(); }

AudioSystem::~AudioSystem() {
    // Normally every source left when its scene went; these outlived the engine's scenes.
    for (AudioSource* s : sources_) {
        // Cleared so that a source destroyed later does not call into this dead system from its
        // destructor.
        s->system_ = nullptr;
        s->voice_ = 0;
    }
    for (AudioListener* l : listeners_) l->system_ = nullptr;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) {
        Log::Error("Audio: SetBackend was given no backend; staying on '" + std::string(backend_->name()) + "'");
        return;
    }
    // The old output drops its voices while it still exists; the sources keep their ids and
    // reappear under them on the new one.
    for (AudioSource* s : sources_) backend_->DestroyVoice(s->voice_);
    backend_ = std::move(backend);
    // Held first, so a paused game's voices never start on the new output.
    if (paused_) backend_->SetOutputPaused(true);
    for (AudioSource* s : sources_) s->Mirror(*backend_);
    // Forgets what the old backend was told; -1 matches no real gain, so the next call sends the
    // current one.
    sentListenerGain_ = -1.0f;
    SendListenerGain();
}

NullAudioBackend* AudioSystem::nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    backend_->SetOutputPaused(paused);
}

void AudioSystem::SetGroupVolume(AudioGroup group, float volume) {
    if (!std::isfinite(volume)) return;
    groupVolumes_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
    for (const AudioSource* s : sources_)
        if (s->group() == group) s->SendGain();
}

std::size_t AudioSystem::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(sources_.begin(), sources_.end(), [](const AudioSource* s) { return s->isPlaying(); }));
}

void AudioSystem::BeforeUpdate(float /*deltaTime*/) { Advance(Time::unscaledDeltaTime()); }

void AudioSystem::Advance(float realDeltaSeconds) {
    // A paused game stops the clocks along with the output, so the two agree on resuming. The
    // backend is still updated below.
    if (realDeltaSeconds > 0.0f && !paused_)
        for (AudioSource* s : sources_) {
            s->Advance(realDeltaSeconds);
            // Checked after advancing, so a source whose clip has just ended gets no new pan.
            if (s->placed() && s->isPlaying()) UpdatePan(*s);
        }
    backend_->Update(realDeltaSeconds);
}

void AudioSystem::UpdatePan(AudioSource& source) const {
    // With no listener the last pan stays in place.
    if (listeners_.empty() || !source.placed()) return;
    // With several listeners, the one enabled first is the reference for left and right.
    const Transform& ears = listeners_.front()->transform();
    source.SetPanTo(StereoPan(source.Place(), ears.position(), ears.rotation()));
}

void AudioSystem::Join(AudioSource& source) {
    source.system_ = this;
    source.voice_ = nextVoice_++;
    sources_.push_back(&source);
    // Last, because it needs voice_; it also starts the clip on the device if the source is
    // already playing.
    source.Mirror(*backend_);
}

void AudioSystem::Leave(AudioSource& source) {
    backend_->DestroyVoice(source.voice_);
    std::erase(sources_, &source);
    source.system_ = nullptr;
}

void AudioSystem::ListenerOn(AudioListener& listener) {
    listener.system_ = this;
    // A second entry would outlast nothing but could skew the order, so a listener is listed once.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
    SendListenerGain();
}

void AudioSystem::ListenerOff(AudioListener& listener) {
    std::erase(listeners_, &listener);
    listener.system_ = nullptr;
    SendListenerGain();
}

void AudioSystem::SendListenerGain() {
    const float gain = listenerGain();
    // Sends changes only: a second listener switching on leaves the gain as it was, and the device
    // hears nothing of it.
    if (gain == sentListenerGain_) return;
    sentListenerGain_ = gain;
    backend_->SetListenerGain(gain);
}

}  // namespace engine
