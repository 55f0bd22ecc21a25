#pragma once
#include <functional>
#include <glm/vec3.hpp>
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
    // The background loops, played on the manager's "Music" child in the music group: `music`
    // while `inPlay` says a run or a fight is under way (always, when it is unset), `menuMusic`
    // on the menus and cards around them (when set). A change fades one loop out and starts the
    // other from its beginning; the sound player never touches the game's state or its random
    // numbers to decide.
    std::shared_ptr<const engine::AudioClip> music;
    std::shared_ptr<const engine::AudioClip> menuMusic;
    float musicVolume = 0.35f;
    float menuMusicVolume = 0.35f;
    std::function<bool()> inPlay;
    static constexpr float kMusicFadeSeconds = 0.8f;

    // The player's switches, kept in the store under keys of their own (1 on, 0 off; on unless
    // stored): effects and music are turned off apart.
    static constexpr const char* kSoundKey = "settingsSound";
    static constexpr const char* kMusicKey = "settingsMusic";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Plays the named sound once (or starts its loop), with a fresh volume and pitch spread.
    void Play(std::string_view sound);
    // Plays it as Play does, panned by where `worldPoint` sits in the listener's view.
    void PlayAt(std::string_view sound, const glm::vec3& worldPoint);
    // Pauses the named sound's source; its volume and pitch are still redrawn first.
    void Pause(std::string_view sound);
    // The SDK's pause-music event: every listener is on exactly when the music should play.
    void GameAudio(bool shouldPauseGameMusic);

    bool soundOn() const { return soundOn_; }
    bool musicOn() const { return musicOn_; }
    void SetSoundOn(bool on);
    void SetMusicOn(bool on);
    // The volumes (percent) scale what the switches leave on; they are the player's settings, not
    // progress (Engine::playerSettings). A step past either end stops there; a step of a channel
    // that is off turns it on.
    int soundPercent() const;
    int musicPercent() const;
    void StepSoundVolume(int percent);
    void StepMusicVolume(int percent);
    // The mute key: everything off while anything is on, else everything back on.
    void ToggleAllAudio();
    engine::AudioSource* musicSource() const { return musicSource_.get(); }

private:
    // The named sound with its volume and pitch freshly drawn, or null after the warning.
    Sound* Prepare(std::string_view sound);
    void CreateSources();
    void CreateMusicSource();
    // The loop the moment calls for, and its volume.
    const std::shared_ptr<const engine::AudioClip>& WantedMusic() const;
    float MusicVolumeOf(const std::shared_ptr<const engine::AudioClip>& clip) const;
    void SubscribePauseMusic();
    // Reads the switches from the store and hands them to the audio system.
    void LoadSwitches();
    void ApplySwitches() const;

    // The SDK holding our subscription; compared with the current one before unsubscribing so a
    // replaced SDK is never touched.
    engine::PublisherSdk* subscribedSdk_ = nullptr;
    int pauseMusicSubscription_ = 0;
    engine::Ref<engine::AudioSource> musicSource_;
    float musicFade_ = 1.0f;  // 0 to 1: how far the playing loop is faded in
    bool soundOn_ = true;
    bool musicOn_ = true;
};
