/*
 * Leads from the loading screen into the stored level. Start applies any pending reset, reads the
 * level and starts a routine that waits, checks the scene number, loads the scene and moves the
 * bar until loading is done. A number outside the level range, or a load that fails, falls back to
 * the default level.
 */
#include "game/shell/MainMenu.h"

#include <algorithm>
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/ProgressReset.h"
#include "game/shell/SceneIndices.h"

using namespace engine;

void MainMenu::Start() {
    // Must come before the stored level is read, so that the read sees the progress left after a
    // reset.
    ProgressReset::ApplyPending();
    LoadLevel(Prefs::GetInt(PrefKeys::looplevels, PrefDefaults::looplevels));
    if (loadingBar) loadingBar->SetMaxValue(barMaximum);
}

void MainMenu::LoadLevel(int levelName) { StartRoutine(LoadSceneAsync(levelName)); }

namespace {
// The boot scenes below the levels would load this one again.
bool IsLevelScene(int index) { return index >= SceneIndices::firstLevel && index <= SceneIndices::lastLevel; }
}  // namespace

Routine MainMenu::LoadSceneAsync(int levelName) {
    co_await Wait(waitBeforeLoad);
    if (!IsLevelScene(levelName)) {
        Log::Error("stored level scene " + std::to_string(levelName) + " is not a level scene; opening scene " +
                   std::to_string(PrefDefaults::looplevels));
        levelName = PrefDefaults::looplevels;
    }
    auto load = SceneManager::LoadSceneAsync(levelName);
    if (load->failed) {
        // A damaged save must not strand the player on the loading screen: open the first level.
        Log::Error("stored level scene " + std::to_string(levelName) + " does not exist; opening scene " +
                   std::to_string(PrefDefaults::looplevels));
        load = SceneManager::LoadSceneAsync(PrefDefaults::looplevels);
    }
    while (!load->isDone) {
        // Progress is scaled so that 0.45 shows as 0.5 and 0.9 already fills the bar; the clamp
        // holds anything above that at 1.
        if (loadingBar) loadingBar->SetValue(std::clamp(load->progress / 0.9f, 0.0f, 1.0f));
        co_await NextFrame();
    }
}
