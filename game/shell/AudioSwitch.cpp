#include "game/shell/AudioSwitch.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/shell/AudioManager.h"

namespace {

bool IsOn(const AudioManager& m, AudioSwitch::Channel c) {
    return c == AudioSwitch::Channel::Sound ? m.soundOn() : m.musicOn();
}

}  // namespace

void AudioSwitch::Flip() {
    AudioManager* m = AudioManager::instance.get();
    if (!m) return;
    if (channel == Channel::Sound)
        m->SetSoundOn(!m->soundOn());
    else
        m->SetMusicOn(!m->musicOn());
    ShowState();
}

void AudioSwitch::OnEnable() { ShowState(); }

void AudioSwitch::Update() { ShowState(); }

void AudioSwitch::ShowState() {
    engine::Text* text = caption.get();
    const AudioManager* m = AudioManager::instance.get();
    if (!text || !m) return;
    const bool on = IsOn(*m, channel);
    const char* wanted =
        channel == Channel::Sound ? (on ? "SOUND: ON" : "SOUND: OFF") : (on ? "MUSIC: ON" : "MUSIC: OFF");
    if (text->text != wanted) text->text = wanted;
}
