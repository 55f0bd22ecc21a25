/*
 * Scene changes are requested in one place and carried out in another. The load calls only check
 * the build list and record what is wanted; ApplySceneChange later acts on it, and a plain request
 * beats a background one. SwitchToScene empties the old scene before it builds the new one, and an
 * object moved to the persistent scene beforehand is no longer among the roots that get destroyed.
 */
#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// A background load reports progress in this many frames before it builds the scene.
constexpr int kAsyncStages = 10;
}  // namespace

// ---- Scenes ---------------------------------------------------------------------------------------

bool Engine::LoadScene(int index) {
    if (!buildList_.ByIndex(index)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(index) + " in the build list");
        return false;
    }
    // Only the latest request is kept: a second LoadScene before the change is applied overwrites
    // this index.
    pendingSceneIndex_ = index;
    return true;
}

bool Engine::LoadScene(std::string_view name) {
    const SceneEntry* entry = buildList_.ByName(name);
    if (!entry) {
        Log::Error("LoadScene: no scene named \"" + std::string(name) + "\" in the build list");
        return false;
    }
    pendingSceneIndex_ = entry->index;
    return true;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    if (!buildList_.ByIndex(index)) {
        Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(index) + " in the build list");
        // The caller still gets an operation, already finished, so code that waits on isDone does
        // not wait forever. A background load already pending is left alone.
        op->isDone = true;
        op->failed = true;
        return op;
    }
    // Nothing will advance the replaced operation any more, so it is closed as failed for whoever
    // still holds it.
    if (pendingAsync_) pendingAsync_->failed = pendingAsync_->isDone = true;
    pendingAsync_ = op;
    asyncStage_ = 0;
    return op;
}

void Engine::ApplySceneChange() {
    if (pendingSceneIndex_ >= 0) {
        // Cleared before the switch, so a LoadScene made while the new scene is being built stays
        // pending for the next call.
        const int index = std::exchange(pendingSceneIndex_, -1);
        if (pendingAsync_) {
            pendingAsync_->failed = pendingAsync_->isDone = true;
            pendingAsync_.reset();
        }
        SwitchToScene(*buildList_.ByIndex(index));
        return;
    }
    if (!pendingAsync_) return;
    if (asyncStage_ < kAsyncStages) {
        ++asyncStage_;
        // Progress goes from 0.09 at stage 1 to 0.9 at stage 10; the call after that builds the
        // scene and sets 1.
        pendingAsync_->progress = 0.9f * static_cast<float>(asyncStage_) / kAsyncStages;
        return;
    }
    // Moved out first, so a LoadSceneAsync made during the build neither marks this operation
    // failed nor gets lost when it completes.
    std::shared_ptr<AsyncOperation> op = std::move(pendingAsync_);
    SwitchToScene(*buildList_.ByIndex(op->sceneIndex));
    op->progress = 1.0f;
    op->isDone = true;
}

void Engine::UnloadActiveScene() {
    if (!activeScene_) return;
    ForEachSystem(SystemHook::BeforeSceneUnload, [&](EngineSystem& s) { s.BeforeSceneUnload(); });
    while (!activeScene_->roots_.empty()) DestroyObjectNow(activeScene_->roots_.back().get());
    activeScene_.reset();
}

void Engine::SwitchToScene(const SceneEntry& entry) {
    UnloadActiveScene();
    activeScene_ = std::make_unique<Scene>(entry.index, entry.name);
    BeginConstruction();
    // If the build throws, Guarded logs it and returns, so EndConstruction still pairs with
    // BeginConstruction.
    Guarded("building scene", [&] { entry.build(*activeScene_); });
    EndConstruction();
    if (onSceneLoaded) onSceneLoaded(entry.index, time_.frameCount);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots can change scenes, so asking for a child moves its whole tree.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &persistentScene_ || !activeScene_) return;
    std::unique_ptr<GameObject> owned = activeScene_->ReleaseRoot(root);
    if (owned) persistentScene_.AdoptRoot(std::move(owned));
}

}  // namespace engine
