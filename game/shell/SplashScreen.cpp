/*
 * Starts a coroutine that waits, then loads the next scene by build index.
 */
#include "game/shell/SplashScreen.h"

#include "engine/core/SceneManager.h"

using namespace engine;

void SplashScreen::Start() { StartRoutine(ShowThenLoad()); }

Routine SplashScreen::ShowThenLoad() {
    co_await Wait(showSeconds);
    SceneManager::LoadScene(loadingSceneIndex);
}
