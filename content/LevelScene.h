#pragma once
#include <functional>

#include "content/level/LevelDescription.h"
#include "content/prefabs/scene/LinkResolver.h"
#include "engine/core/BuildList.h"
#include "engine/core/Scene.h"

// Builds a level scene from its description: light, main camera, track and placed items, ring
// and audience, level manager with its cameras, runner, timing bar, fighter, opponent, the
// level interface and the audio manager, wired as the level's code expects. The links between
// those pieces are resolved once, here; the report lists any that found nothing (each is also
// logged), so a renamed object fails the build instead of silently switching its feature off.
LinkReport BuildLevelScene(engine::Scene& scene, const LevelDescription& level);

// Checks, through `resolve`, that the objects the level's components find by name while it
// plays ("BurgerParent", "CucumberParent", "New Audience", "Directional Light") are in `scene`.
void ResolveNamesFoundInPlay(const engine::Scene& scene, LinkResolver& resolve);

// Told of each level scene built, with its link report.
using LevelBuildObserver = std::function<void(int sceneIndex, const LinkReport& links)>;

// The scene builder of level scene `sceneIndex` (2 to 30): reads its level file each time the
// scene is built. A file that cannot be read is reported once and the level is played as a
// fight only, so the player is never stranded.
engine::SceneBuilder LevelSceneBuilder(int sceneIndex, LevelBuildObserver observer = {});
