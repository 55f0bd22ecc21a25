#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

using internal::kTimeEpsilon;
using internal::ResolveComponent;

namespace {
// A frame never runs more fixed steps than this, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : buildList_(std::move(config.buildList)), store_(std::move(config.store)), random_(config.seed) {
    if (current_) throw std::logic_error("only one Engine may exist at a time");
    if (!store_) store_ = SettingsStore::InMemory();
    current_ = this;
    Time::state_ = &time_;
}

Engine::~Engine() {
    Guarded("scene teardown", [&] {
        UnloadActiveScene();
        while (!persistentScene_.roots_.empty()) DestroyObjectNow(persistentScene_.roots_.back().get());
    });
    scheduler_.Clear();
    // Later slots first, the mirror of the order they run in.
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) it->reset();
    if (store_) Guarded("store commit", [&] { store_->CommitFrame(); });
    current_ = nullptr;
    Time::state_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no Engine is running");
    return *current_;
}

// ---- Frame loop -------------------------------------------------------------------------------

bool Engine::Boot(int sceneIndex) {
    const SceneEntry* entry = buildList_.ByIndex(sceneIndex);
    if (!entry) {
        Log::Error("Boot: no scene with build index " + std::to_string(sceneIndex) + " in the build list");
        return false;
    }
    SwitchToScene(*entry);
    return true;
}

void Engine::Step(float realDelta) {
    // The fixed frame order the game relies on: input, starts, fixed steps (FixedUpdate, then the
    // physics slot and its triggers), starts of what those made, the BeforeUpdate slots (audio, UI
    // events), Update, routines, delayed calls, the AfterRoutines slots (clip players, tweens),
    // LateUpdate, the AfterLateUpdate slot (cameras), deferred destroys, scene change, store commit.
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.unscaledTime += realDelta;
    time_.time += time_.deltaTime;

    input_.BeginFrame();
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachSystem(SystemHook::BeforeUpdate, [&](EngineSystem& s) { s.BeforeUpdate(time_.deltaTime); });
    RunPhase(updaters_, [](Component* c) { c->Update(); });
    scheduler_.RunRoutines();
    scheduler_.RunDelayedCalls();
    ForEachSystem(SystemHook::AfterRoutines, [&](EngineSystem& s) { s.AfterRoutines(time_.deltaTime); });
    RunPhase(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
    ForEachSystem(SystemHook::AfterLateUpdate, [&](EngineSystem& s) { s.AfterLateUpdate(time_.deltaTime); });
    FlushDestroys();
    ApplySceneChange();
    if (listsDirty_) {
        Compact(updaters_);
        Compact(fixedUpdaters_);
        Compact(lateUpdaters_);
        listsDirty_ = false;
    }
    Guarded("store commit", [&] { store_->CommitFrame(); });
}

template <typename Fn>
void Engine::RunPhase(std::vector<Component*>& list, Fn&& call) {
    // By index over the length at entry: components added during the pass wait for the next frame.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->enableCalled_ || !c->started_) continue;
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::Error(std::string("callback on '") + c->gameObject().name + "' failed: " + e.what());
        }
    }
}

void Engine::RunStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Handle> batch;
    batch.swap(pendingStarts_);
    for (Handle h : batch) {
        Component* c = ResolveComponent(h);
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_) continue;
        c->started_ = true;
        Guarded("Start", [&] { c->Start(); });
    }
}

void Engine::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    while (time_.fixedAccumulator + kTimeEpsilon >= time_.fixedDeltaTime) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        if (++steps > kMaxFixedStepsPerFrame) {
            time_.fixedAccumulator = 0.0;
            break;
        }
        time_.inFixedStep = true;
        RunPhase(fixedUpdaters_, [](Component* c) { c->FixedUpdate(); });
        ForEachSystem(SystemHook::FixedStep, [&](EngineSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
        time_.inFixedStep = false;
    }
}

void Engine::Compact(std::vector<Component*>& list) { std::erase(list, nullptr); }

}  // namespace engine
