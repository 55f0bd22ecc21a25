/*
 * Connects one settings button to one audio channel, with the state itself kept in AudioManager.
 * Clicks and volume steps change the manager and then refresh the caption, and Update rebuilds it
 * each frame to catch changes made elsewhere. Without a manager, nothing happens.
 */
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

void AudioSwitch::StepVolume(int percent) {
    AudioManager* m = AudioManager::instance.get();
    if (!m) return;
    if (channel == Channel::Sound)
        m->StepSoundVolume(percent);
    else
        m->StepMusicVolume(percent);
    ShowState();
}

void AudioSwitch::OnEnable() { ShowState(); }

void AudioSwitch::Update() { ShowState(); }

void AudioSwitch::ShowState() {
    engine::Text* text = caption.get();
    const AudioManager* m = AudioManager::instance.get();
    if (!text || !m) return;
    const int volume = channel == Channel::Sound ? m->soundPercent() : m->musicPercent();
    // The switch is checked before the volume: a channel that is off shows OFF even at 60, while
    // one that is on at volume 0 shows "0%".
    const std::string state = !IsOn(*m, channel) ? "OFF" : volume == 100 ? "ON" : std::to_string(volume) + "%";
    const std::string wanted = std::string(channel == Channel::Sound ? "SOUND: " : "MUSIC: ") + state;
    // Assigned only on a difference, because this runs every frame.
    if (text->text != wanted) text->text = wanted;
}
