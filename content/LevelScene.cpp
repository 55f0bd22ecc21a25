/*
 * Turns a level description into a wired scene, and wraps that in a builder that loads the
 * description when the scene is built. The pieces are made in the order their links need: track
 * and arena, cameras and runner, the two fighters, then the interface, which receives the earlier
 * pieces through one struct. A single resolver goes through the steps that look things up, and its
 * report travels back to the observer. A failed load changes only the description used, not the
 * path taken.
 */
#include "content/LevelScene.h"

#include <filesystem>
#include <optional>
#include <string>

#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "content/prefabs/arena/ArenaPrefab.h"
#include "content/prefabs/arena/ArenaSurroundings.h"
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
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Walking_Player.h"

namespace {
// Scene 3 is where level 2 is first played; only there does the start screen show the hint.
constexpr int kUpgradeHintScene = 3;

// What the level's components look up by name while it plays: the level manager its pickup
// containers and the audience, a big jump the sun.
constexpr const char* kNamesFoundInPlay[] = {"BurgerParent", "CucumberParent", "New Audience", "Directional Light"};
}  // namespace

void ResolveNamesFoundInPlay(const engine::Scene& scene, LinkResolver& resolve) {
    for (const char* name : kNamesFoundInPlay) resolve.Named(scene, name);
}

LinkReport BuildLevelScene(engine::Scene& scene, const LevelDescription& level) {
    LinkResolver resolve;
    const LevelLayout layout = LevelLayout::For(level);
    BuildSunlight(scene);
    BuildMainCamera(scene);
    const TrackRig track = BuildTrack(scene, level, layout, resolve);
    engine::GameObject* arena = BuildArena(scene, layout);
    BuildAudience(scene, layout);

    // Passed to BuildLevelManager as null and read again for the interface links, so that call
    // must stay ahead of them.
    engine::GameObject* startCam = nullptr;
    BuildLevelManager(scene, layout, startCam);
    const RunnerRig runner = BuildRunner(scene, layout, track.track);
    // The camera object may be absent or carry no virtual camera; either way this set-up is
    // skipped and the build goes on. The jump camera below is treated alike.
    if (engine::GameObject* runCamera = runner.runner->walkingCamera.get()) {
        if (auto* view = runCamera->GetComponent<engine::VirtualCamera>())
            MakeChaseCamera(*view, runner.runner->gameObject());
    }
    if (engine::GameObject* jumpCamera = runner.runner->extraCam.get())
        if (auto* view = jumpCamera->GetComponent<engine::VirtualCamera>()) MakeJumpCamera(*view);

    // The fighter comes before the interface: on a fight-only level the interface starts the
    // fight in its own start, which must find the fighter's start already done.
    Player* fighter = BuildFighter(scene, layout, level, *arena);
    Enemy* enemy = BuildEnemy(scene, layout, level);
    // Takes both fighters by reference, so it has to follow the two builds above.
    AddFighterShadows(scene, layout, *fighter, *enemy);

    InterfaceLinks links;
    links.fighter = &fighter->gameObject();
    links.opponent = &enemy->gameObject();
    links.startCam = startCam;
    links.finishLine = track.finish;
    links.onlyFighting = level.onlyFighting;
    links.hasRun = layout.hasRun;
    // True for a bonus level that also has more than the fight. With isBonus and onlyFighting both
    // set it is false, because there the interface starts the fight by itself.
    links.startButtonOpensFight = level.isBonus && !level.onlyFighting;
    // Decided by the scene's index and not by the description, so the same description built under
    // another index shows no hint.
    links.showsUpgradeHint = scene.buildIndex() == kUpgradeHintScene;
    BuildLevelInterface(scene, links, resolve);

    BuildAudioManager(*scene.Create("AudioManager"));
    BuildServices(scene);
    // Has to come after the objects with these names are built and before the report is taken, or
    // a missing one would be reported wrongly or not at all.
    ResolveNamesFoundInPlay(scene, resolve);
    return resolve.report();
}

// The lambda keeps its own copies of the index and observer because it runs after this call has
// returned.
engine::SceneBuilder LevelSceneBuilder(int sceneIndex, LevelBuildObserver observer) {
    return [sceneIndex, observer](engine::Scene& scene) {
        const std::filesystem::path file = LevelFilePath(sceneIndex);
        // An empty path is turned into a failed result, so both kinds of failure share the message
        // and fallback below.
        LevelLoadResult loaded =
            file.empty() ? LevelLoadResult{std::nullopt, "there is no level file for it"} : LoadLevelFileKept(file);
        // Apart from onlyFighting the fallback keeps the description's default values.
        LevelDescription fallback;
        fallback.onlyFighting = true;
        if (!loaded.ok())
            engine::Log::Error("level scene " + std::to_string(sceneIndex) + ": " + loaded.error +
                               "; the level is played as a fight only");
        // `level` is dereferenced only when the load succeeded; otherwise it holds nothing to
        // build from.
        const LinkReport links = BuildLevelScene(scene, loaded.ok() ? *loaded.level : fallback);
        // The observer is optional, and calling an empty std::function would throw.
        if (observer) observer(sceneIndex, links);
    };
}
