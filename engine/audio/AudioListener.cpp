/*
 * Adds a listener to the audio system on enable and removes it on disable or destruction, with
 * system_ marking it as counted.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

AudioListener::~AudioListener() {
    if (system_) system_->ListenerOff(*this);
}

void AudioListener::OnEnable() {
    if (system_) return;
    if (Engine* engine = Engine::TryCurrent()) engine->GetSystem<AudioSystem>().ListenerOn(*this);
}

void AudioListener::OnDisable() {
    if (system_) system_->ListenerOff(*this);
}

}  // namespace engine
