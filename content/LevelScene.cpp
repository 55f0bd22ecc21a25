#include "content/LevelScene.h"

#include <filesystem>
#include <optional>
#include <string>

#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "content/prefabs/arena/ArenaPrefab.h"
#include "content/prefabs/characters/FighterPrefab.h"
#include "content/prefabs/characters/RunnerPrefab.h"
#include "content/prefabs/scene/AudioManagerPrefab.h"
#include "content/prefabs/scene/CameraPrefab.h"
#include "content/prefabs/scene/LevelManagerPrefab.h"
#include "content/prefabs/scene/ServicesPrefab.h"
#include "content/prefabs/screens/LevelInterfacePrefab.h"
#include "content/prefabs/track/LevelLayout.h"
#include "content/prefabs/track/TrackPrefab.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/fight/Player.h"
#include "game/run/Walking_Player.h"

namespace {
// Scene 3 is where level 2 is first played; only there does the start screen show the hint.
constexpr int kUpgradeHintScene = 3;
}  // namespace

void BuildLevelScene(engine::Scene& scene, const LevelDescription& level) {
    const LevelLayout layout = LevelLayout::For(level);
    BuildSunlight(scene);
    BuildMainCamera(scene);
    const TrackRig track = BuildTrack(scene, level, layout);
    engine::GameObject* arena = BuildArena(scene, layout);
    BuildAudience(scene, layout);

    engine::GameObject* startCam = nullptr;
    BuildLevelManager(scene, layout, startCam);
    const RunnerRig runner = BuildRunner(scene, layout, track.track);
    if (engine::GameObject* runCamera = runner.runner->walkingCamera.get()) {
        if (auto* view = runCamera->GetComponent<engine::VirtualCamera>())
            MakeChaseCamera(*view, runner.runner->gameObject());
    }

    // The fighter comes before the interface: on a fight-only level the interface starts the
    // fight in its own start, which must find the fighter's start already done.
    Player* fighter = BuildFighter(scene, layout, level, *arena);
    BuildEnemy(scene, layout, level);

    InterfaceLinks links;
    links.fighter = &fighter->gameObject();
    links.startCam = startCam;
    links.onlyFighting = level.onlyFighting;
    links.hasRun = layout.hasRun;
    links.startButtonOpensFight = level.isBonus && !level.onlyFighting;
    links.showsUpgradeHint = scene.buildIndex() == kUpgradeHintScene;
    BuildLevelInterface(scene, links);

    BuildAudioManager(*scene.Create("AudioManager"));
    BuildServices(scene);
}

engine::SceneBuilder LevelSceneBuilder(int sceneIndex) {
    return [sceneIndex](engine::Scene& scene) {
        const std::filesystem::path file = LevelFilePath(sceneIndex);
        LevelLoadResult loaded =
            file.empty() ? LevelLoadResult{std::nullopt, "there is no level file for it"} : LoadLevelFile(file);
        if (!loaded.ok()) {
            engine::Log::Error("level scene " + std::to_string(sceneIndex) + ": " + loaded.error +
                               "; the level is played as a fight only");
            LevelDescription fallback;
            fallback.onlyFighting = true;
            BuildLevelScene(scene, fallback);
            return;
        }
        BuildLevelScene(scene, *loaded.level);
    };
}
