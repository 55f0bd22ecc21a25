#include "content/prefabs/scene/AudioManagerPrefab.h"

#include <string>
#include <string_view>

#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/scene/SoundNames.h"
#include "content/sounds/SoundMix.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

using namespace engine;

namespace {

constexpr int kVoicesPerPool = 3;

// Closes the construction even if filling the lists throws.
struct ConstructionScope {
    ConstructionScope() { Engine::Current().BeginConstruction(); }
    ~ConstructionScope() { Engine::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

// Mix levels per sound: the treadmill hum loops under the run, so it sits lower; the win calls
// and the big jump are the loudest moments. Anything not listed keeps the record's defaults.
Sound MakeSound(std::string_view name) {
    Sound s;
    s.name = std::string(name);
    s.clip = SharedClip(std::string(name));
    if (name == SoundNames::threadmill) {
        s.loop = true;
        s.volume = 0.5f;
        s.pitchVariance = 0.05f;
    } else if (name == SoundNames::girlwin || name == SoundNames::boywin || name == SoundNames::bigjump) {
        s.volume = 0.9f;
    } else if (name == SoundNames::button || name == SoundNames::generalbutton) {
        // Interface clicks should sound the same each time.
        s.volume = 0.6f;
        s.volumeVariance = 0.0f;
        s.pitchVariance = 0.02f;
    }
    return s;
}

AudioManager::ClipList MakePool(std::string_view prefix) {
    AudioManager::ClipList pool;
    for (int i = 1; i <= kVoicesPerPool; ++i) pool.push_back(SharedClip(std::string(prefix) + std::to_string(i)));
    return pool;
}

// The driving loop plays from the first step of the run to the fight's last blow; the menus, the
// start screen and the cards after a level have the calm one. Read only: the music follows the
// game and never steers it.
bool CardShown(const engine::Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }

bool RunOrFightUnderWay() {
    if (const LevelInterface* ui = level::Interface();
        ui && (CardShown(ui->levelwinPanel) || CardShown(ui->levelFailPanel) || CardShown(ui->levelRunFailPanel)))
        return false;
    if (const Gamemanager* manager = level::Manager(); manager && manager->startFighting) return !manager->isGameOver;
    const Walking_Player* runner = level::Runner();
    return runner && runner->startRun;
}

}  // namespace

void BuildAudioManager(GameObject& root) {
    // Holding construction open makes the manager's creation wait until its lists are filled,
    // as it would when loaded from a scene file.
    ConstructionScope scope;
    auto* manager = root.AddComponent<AudioManager>();
    for (std::string_view name : SoundNames::all) manager->sounds.push_back(MakeSound(name));
    manager->girlSounds = MakePool("girlvoice");
    manager->boySounds = MakePool("boyvoice");
    manager->bonusHit = MakePool("bonushit");
    manager->music = SharedClip("music");
    manager->menuMusic = SharedClip("menumusic");
    manager->musicVolume = SoundMix::music;
    manager->menuMusicVolume = SoundMix::menuMusic;
    manager->inPlay = RunOrFightUnderWay;
}
