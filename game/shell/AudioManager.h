#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/audio/AudioClip.h"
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

    void Awake() override;
    void OnDestroy() override;

    // Plays the named sound once (or starts its loop), with a fresh volume and pitch spread.
    void Play(std::string_view sound);
    // Pauses the named sound's source; its volume and pitch are still redrawn first.
    void Pause(std::string_view sound);
    // The SDK's pause-music event: every listener is on exactly when the music should play.
    void GameAudio(bool shouldPauseGameMusic);

private:
    // The named sound with its volume and pitch freshly drawn, or null after the warning.
    Sound* Prepare(std::string_view sound);
    void CreateSources();
    void SubscribePauseMusic();

    // The SDK holding our subscription; compared with the current one before unsubscribing so a
    // replaced SDK is never touched.
    engine::PublisherSdk* subscribedSdk_ = nullptr;
    int pauseMusicSubscription_ = 0;
};
