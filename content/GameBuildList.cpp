/*
 * Ties each scene index to the function that builds that scene, so a scene is built from its index
 * alone.
 */
#include "content/GameBuildList.h"

#include <string>

#include "content/BootScenes.h"
#include "content/LevelScene.h"
#include "game/shell/SceneIndices.h"

engine::BuildList MakeGameBuildList(LevelBuildObserver observer) {
    engine::BuildList list;
    list.Add(SceneIndices::splash, "Splash", BuildSplashScene);
    list.Add(SceneIndices::loading, "MainMenu", BuildLoadingScene);
    // Both bounds are included. Each builder gets its own copy of the observer.
    for (int index = SceneIndices::firstLevel; index <= SceneIndices::lastLevel; ++index)
        list.Add(index, "Level" + std::to_string(index), LevelSceneBuilder(index, observer));
    return list;
}
