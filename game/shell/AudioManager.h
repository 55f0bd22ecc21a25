#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/shell/Sound.h"

namespace engine {
class PublisherSdk;
}

// Plays the game's named sounds and holds the fighters' voice pools. The first manager lives for
// the whole app; the copy every level scene brings along removes itself at creation.
class AudioManager : public engine::Component {
public:
    using ClipList = std::vector<std::shared_ptr<const engine::AudioClip>>;

    static inline engine::Ref<AudioManager> instance;

    std::vector<Sound> sounds;
    ClipList girlSounds;
    ClipList boySounds;
    ClipList bonusHit;
    // The background loop, played on the manager's "Music" child in the music group.
    std::shared_ptr<const engine::AudioClip> music;
    float musicVolume = 0.35f;

    // The player's switches, kept in the store under keys of their own (1 on, 0 off; on unless
    // stored): effects and music are turned off apart.
    static constexpr const char* kSoundKey = "settingsSound";
    static constexpr const char* kMusicKey = "settingsMusic";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Plays the named sound once (or starts its loop), with a fresh volume and pitch spread.
    void Play(std::string_view sound);
    // Pauses the named sound's source; its volume and pitch are still redrawn first.
    void Pause(std::string_view sound);
    // The SDK's pause-music event: every listener is on exactly when the music should play.
    void GameAudio(bool shouldPauseGameMusic);

    bool soundOn() const { return soundOn_; }
    bool musicOn() const { return musicOn_; }
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    // The mute key: everything off while anything is on, else everything back on.
    void ToggleAllAudio();
    engine::AudioSource* musicSource() const { return musicSource_.get(); }

private:
    // The named sound with its volume and pitch freshly drawn, or null after the warning.
    Sound* Prepare(std::string_view sound);
    void CreateSources();
    void CreateMusicSource();
    void SubscribePauseMusic();
    // Reads the switches from the store and hands them to the audio system.
    void LoadSwitches();
    void ApplySwitches() const;

    // The SDK holding our subscription; compared with the current one before unsubscribing so a
    // replaced SDK is never touched.
    engine::PublisherSdk* subscribedSdk_ = nullptr;
    int pauseMusicSubscription_ = 0;
    engine::Ref<engine::AudioSource> musicSource_;
    bool soundOn_ = true;
    bool musicOn_ = true;
};
