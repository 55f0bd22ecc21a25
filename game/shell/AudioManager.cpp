/*
 * Plays named effects and one looping music track, and applies the player's audio switches and
 * volumes. Awake claims the single instance, then builds one source per sound plus a music source;
 * Start begins the loop and Update crossfades when the wanted loop changes. Effects go through
 * Prepare, which finds the sound and redraws its volume and pitch before the source is used.
 * Switches and volumes meet in ApplySwitches, which sets the two group volumes, while the music
 * fade works on the source's own volume.
 */
#include "game/shell/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/shell/PersistentInstance.h"

using namespace engine;

namespace {

// A base value moved by a relative spread drawn uniformly from [-variance/2, +variance/2].
float Spread(float base, float variance) {
    // With base 0.8 and variance 0.5, half is 0.25 and the result lies between 0.6 and 1.0; a
    // variance of 0 returns the base unchanged.
    const float half = variance / 2.0f;
    return base * (1.0f + Random::Range(-half, half));
}

}  // namespace

void AudioManager::Awake() {
    // A rejected copy stops here with no subscription and no sources, which is why Start, Update
    // and OnDestroy must cope with a manager that was never set up.
    if (!ClaimPersistentInstance(instance, *this)) return;
    SubscribePauseMusic();
    CreateSources();
    CreateMusicSource();
    LoadSwitches();
}

void AudioManager::Start() {
    // Started once the scene runs: the source can only play once it is awake and enabled.
    if (instance.get() != this || !musicSource_) return;
    // The source was created with the main loop, but the scene may open on a menu, so the clip is
    // chosen again and starts at full fade.
    musicSource_->SetClip(WantedMusic());
    musicSource_->SetVolume(MusicVolumeOf(musicSource_->clip()));
    musicFade_ = 1.0f;
    musicSource_->Play();
}

// The menu loop is chosen only when it is set, inPlay is set and inPlay returns false; every other
// case gives the main loop.
const std::shared_ptr<const AudioClip>& AudioManager::WantedMusic() const {
    if (!menuMusic || (inPlay && inPlay())) return music;
    return inPlay ? menuMusic : music;
}

// If both loops are the same clip, the main volume applies.
float AudioManager::MusicVolumeOf(const std::shared_ptr<const AudioClip>& clip) const {
    return clip == menuMusic && clip != music ? menuMusicVolume : musicVolume;
}

void AudioManager::Update() {
    AudioSource* source = musicSource_.get();
    // A loop held by the pause-music event, or not started yet, keeps its clip until it plays.
    if (instance.get() != this || !source || !source->isPlaying()) return;
    // Clips are compared by pointer. With a frame of 0.2 s the step is 0.25: four updates take the
    // fade from 1 to 0, the fifth swaps the clip at volume 0, and four more bring it back to 1. If
    // the wanted loop changes back during the fade-out, the same clip simply rises again from its
    // current level without restarting.
    const std::shared_ptr<const AudioClip>& wanted = WantedMusic();
    const float step = Time::unscaledDeltaTime() / kMusicFadeSeconds;
    if (wanted == source->clip()) {
        // Once fully faded in, the volume is left alone, so steady playback costs no further
        // writes.
        if (musicFade_ >= 1.0f) return;
        musicFade_ = std::min(1.0f, musicFade_ + step);
    } else if (musicFade_ > 0.0f) {
        musicFade_ = std::max(0.0f, musicFade_ - step);
    } else {
        source->SetClip(wanted);
        source->Play();
    }
    source->SetVolume(musicFade_ * MusicVolumeOf(source->clip()));
}

void AudioManager::OnDestroy() {
    // Zero means no subscription was made, as in a copy that lost the claim or when there was no
    // SDK at creation.
    if (pauseMusicSubscription_ == 0) return;
    if (PublisherSdk* sdk = PublisherSdk::Current(); sdk && sdk == subscribedSdk_)
        sdk->Unsubscribe(pauseMusicSubscription_);
    subscribedSdk_ = nullptr;
    pauseMusicSubscription_ = 0;
}

void AudioManager::SubscribePauseMusic() {
    PublisherSdk* sdk = PublisherSdk::Current();
    if (!sdk) return;
    // The handler holds a weak reference: an event after our object is gone does nothing.
    Ref<AudioManager> self(this);
    pauseMusicSubscription_ = sdk->SubscribePauseMusic([self](bool pause) {
        if (AudioManager* manager = self.get()) manager->GameAudio(pause);
    });
    subscribedSdk_ = sdk;
}

void AudioManager::CreateSources() {
    // The loop variable must be a reference: the source is stored in the list entry itself, where
    // Prepare later looks for it. Volume and pitch are not set here because Prepare draws them
    // before each use.
    for (Sound& s : sounds) {
        AudioSource* source = gameObject().AddComponent<AudioSource>();
        source->SetClip(s.clip);
        source->SetLoop(s.loop);
        s.source = source;
    }
}

void AudioManager::CreateMusicSource() {
    if (!music) return;
    // On a child of its own, so the manager's own sources stay one per sound.
    AudioSource* source = gameObject().AddChild("Music")->AddComponent<AudioSource>();
    source->SetClip(music);
    source->SetLoop(true);
    source->SetVolume(musicVolume);
    source->SetGroup(AudioGroup::Music);
    musicSource_ = source;
}

void AudioManager::LoadSwitches() {
    soundOn_ = Prefs::GetInt(kSoundKey, 1) != 0;
    musicOn_ = Prefs::GetInt(kMusicKey, 1) != 0;
    ApplySwitches();
}

// A channel that is off gets volume 0 while its percentage stays untouched, so switching it on
// again restores the old level. A setting of 60 becomes a group volume of 0.6.
void AudioManager::ApplySwitches() const {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    AudioSystem& audio = engine->GetSystem<AudioSystem>();
    const PlayerSettings& settings = engine->playerSettings();
    audio.SetGroupVolume(AudioGroup::Effects, soundOn_ ? static_cast<float>(settings.soundVolume) / 100.0f : 0.0f);
    audio.SetGroupVolume(AudioGroup::Music, musicOn_ ? static_cast<float>(settings.musicVolume) / 100.0f : 0.0f);
}

namespace {

int VolumeOf(int PlayerSettings::*volume) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->playerSettings().*volume : 100;
}

// The pointer to member lets one function serve both channels. A value of 95 stepped by 10 ends at
// 100.
void Step(int PlayerSettings::*volume, int percent) {
    if (Engine* engine = Engine::TryCurrent()) {
        int& v = engine->playerSettings().*volume;
        v = std::clamp(v + percent, 0, 100);
    }
}

}  // namespace

int AudioManager::soundPercent() const { return VolumeOf(&PlayerSettings::soundVolume); }
int AudioManager::musicPercent() const { return VolumeOf(&PlayerSettings::musicVolume); }

void AudioManager::StepSoundVolume(int percent) {
    Step(&PlayerSettings::soundVolume, percent);
    SetSoundOn(true);
    // SetSoundOn returns early when the sound is already on, so the new percentage has to be
    // applied here.
    ApplySwitches();
}

void AudioManager::StepMusicVolume(int percent) {
    Step(&PlayerSettings::musicVolume, percent);
    SetMusicOn(true);
    ApplySwitches();
}

void AudioManager::SetSoundOn(bool on) {
    // An unchanged value neither writes to the store nor touches the audio system.
    if (on == soundOn_) return;
    soundOn_ = on;
    Prefs::SetInt(kSoundKey, on ? 1 : 0);
    ApplySwitches();
}

void AudioManager::SetMusicOn(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    Prefs::SetInt(kMusicKey, on ? 1 : 0);
    ApplySwitches();
}

void AudioManager::ToggleAllAudio() {
    // With only one channel on, this turns both off, and the next call turns both on; the earlier
    // mix is not remembered.
    const bool on = !(soundOn_ || musicOn_);
    SetSoundOn(on);
    SetMusicOn(on);
}

// The first entry with a matching name wins. The returned pointer refers into the sounds list, so
// it must not be kept across a change to that list.
Sound* AudioManager::Prepare(std::string_view sound) {
    for (Sound& s : sounds) {
        if (s.name != sound) continue;
        // A sound whose source is gone (a copy that never made one) is skipped silently.
        if (!s.source) return nullptr;
        s.source->SetVolume(Spread(s.volume, s.volumeVariance));
        s.source->SetPitch(Spread(s.pitch, s.pitchVariance));
        return &s;
    }
    Log::Warning("Sound: " + std::string(sound) + " not found!");
    return nullptr;
}

void AudioManager::Play(std::string_view sound) {
    if (Sound* s = Prepare(sound)) {
        // Play and PlayAt share one source per sound, so a position left by an earlier PlayAt is
        // cleared first.
        s->source->Centre();
        s->source->Play();
    }
}

void AudioManager::PlayAt(std::string_view sound, const glm::vec3& worldPoint) {
    if (Sound* s = Prepare(sound)) {
        s->source->PlaceAt(worldPoint);
        s->source->Play();
    }
}

void AudioManager::Pause(std::string_view sound) {
    if (Sound* s = Prepare(sound)) s->source->Pause();
}

void AudioManager::GameAudio(bool shouldPauseGameMusic) {
    // Listeners are looked up at each event instead of being stored, since scenes come and go
    // while this manager stays.
    for (AudioListener* listener : FindObjectsOfType<AudioListener>(true)) listener->SetEnabled(!shouldPauseGameMusic);
    // The music also holds its place, so it picks up where it was when the ad is over.
    if (AudioSource* source = musicSource_.get()) {
        if (shouldPauseGameMusic)
            source->Pause();
        else
            source->UnPause();
    }
}
