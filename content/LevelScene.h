#pragma once
#include "content/level/LevelDescription.h"
#include "engine/core/BuildList.h"
#include "engine/core/Scene.h"

// Builds a level scene from its description: light, main camera, track and placed items, ring
// and audience, level manager with its cameras, runner, timing bar, fighter, opponent, the
// level interface and the audio manager, wired as the level's code expects.
void BuildLevelScene(engine::Scene& scene, const LevelDescription& level);

// The scene builder of level scene `sceneIndex` (2 to 30): reads its level file each time the
// scene is built. A file that cannot be read is reported once and the level is played as a
// fight only, so the player is never stranded.
engine::SceneBuilder LevelSceneBuilder(int sceneIndex);
