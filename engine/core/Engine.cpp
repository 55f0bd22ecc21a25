#include "engine/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine {

namespace {
// Waits compare against accumulated time; this slack keeps float drift from costing a frame.
constexpr double kTimeEpsilon = 1e-6;
// A frame never runs more fixed steps than this, so a long stall cannot snowball.
constexpr int kMaxFixedStepsPerFrame = 8;
// A background load reports progress in this many frames before it builds the scene.
constexpr int kAsyncStages = 10;

Component* Resolve(Handle h) { return static_cast<Component*>(HandleTable::Resolve(h)); }
}  // namespace

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineConfig config)
    : buildList_(std::move(config.buildList)), store_(std::move(config.store)), random_(config.seed) {
    if (current_) throw std::logic_error("only one Engine may exist at a time");
    if (!store_) store_ = SettingsStore::InMemory();
    current_ = this;
}

Engine::~Engine() {
    Guarded("scene teardown", [&] {
        UnloadActiveScene();
        while (!persistentScene_.roots_.empty()) DestroyObjectNow(persistentScene_.roots_.back().get());
    });
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    systems_.clear();
    if (store_) Guarded("store commit", [&] { store_->CommitFrame(); });
    current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("no Engine is running");
    return *current_;
}

template <typename Fn>
void Engine::ForEachSystem(const char* what, Fn&& fn) {
    // By index: a hook may create a system on first use.
    for (std::size_t i = 0; i < systems_.size(); ++i) Guarded(what, [&] { fn(*systems_[i]); });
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
    // The fixed frame order the game relies on:
    // input, starts, fixed steps (FixedUpdate, physics, triggers), UI events, Update, routines and delayed
    // calls, tweens, LateUpdate, cameras, deferred destroys, scene change, store commit.
    ++time_.frameCount;
    time_.unscaledDeltaTime = realDelta;
    time_.deltaTime = realDelta * time_.timeScale;
    time_.unscaledTime += realDelta;
    time_.time += time_.deltaTime;

    input_.BeginFrame();
    RunStarts();
    RunFixedSteps();
    RunStarts();
    ForEachSystem("system", [&](EngineSystem& s) { s.BeforeUpdate(time_.deltaTime); });
    RunPhase(updaters_, [](Component* c) { c->Update(); });
    RunRoutines();
    RunDelayedCalls();
    ForEachSystem("system", [&](EngineSystem& s) { s.AfterRoutines(time_.deltaTime); });
    RunPhase(lateUpdaters_, [](Component* c) { c->LateUpdate(); });
    ForEachSystem("system", [&](EngineSystem& s) { s.AfterLateUpdate(time_.deltaTime); });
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
        Component* c = Resolve(h);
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
        ForEachSystem("physics step", [&](EngineSystem& s) { s.FixedStep(time_.fixedDeltaTime); });
        time_.inFixedStep = false;
    }
}

void Engine::Compact(std::vector<Component*>& list) { std::erase(list, nullptr); }

// ---- Components: activation ---------------------------------------------------------------------

void Engine::OnComponentAttached(Component* c) {
    if (c->wantsUpdate_) updaters_.push_back(c);
    if (c->wantsFixedUpdate_) fixedUpdaters_.push_back(c);
    if (c->wantsLateUpdate_) lateUpdaters_.push_back(c);
    if (constructionDepth_ > 0) {
        constructionQueue_.push_back(c->handle());
        return;
    }
    ActivateIfReady(c);
}

void Engine::EndConstruction() {
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<Handle> queue;
    queue.swap(constructionQueue_);
    for (Handle h : queue)
        if (Component* c = Resolve(h)) ActivateIfReady(c);
}

void Engine::ActivateIfReady(Component* c) {
    if (c->destroyQueued_ || !c->owner_->activeInHierarchy_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", [&] { c->Awake(); });
        if (c->destroyQueued_ || !c->owner_->activeInHierarchy_) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        Guarded("OnEnable", [&] { c->OnEnable(); });
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStarts_.push_back(c->handle());
        }
    }
}

void Engine::Deactivate(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Guarded("OnDisable", [&] { c->OnDisable(); });
}

void Engine::OnActiveInHierarchyChanged(GameObject& object, bool nowActive) {
    // Components still waiting for the end of a construction are activated there.
    const Handle objectHandle = object.handle();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (nowActive) {
            if (constructionDepth_ > 0 && !c->awoken_) continue;
            ActivateIfReady(c);
        } else {
            Deactivate(c);
            StopRoutinesOf(c);
        }
        if (!HandleTable::Resolve(objectHandle)) return;
    }
}

void Engine::OnEnabledChanged(Component* c) {
    if (c->enabled_) {
        if (constructionDepth_ > 0 && !c->awoken_) return;
        ActivateIfReady(c);
    } else {
        Deactivate(c);
    }
}

GameObject* Engine::Instantiate(const std::function<void(GameObject&)>& build, GameObject* parent, std::string name) {
    Scene* scene = parent ? parent->scene() : activeScene_.get();
    if (!scene) {
        Log::Error("Instantiate: no scene is loaded");
        return nullptr;
    }
    BeginConstruction();
    GameObject* object = scene->Create(std::move(name), parent);
    Guarded("Instantiate", [&] { build(*object); });
    EndConstruction();
    return object;
}

// ---- Destruction --------------------------------------------------------------------------------

void Engine::Destroy(GameObject* object, float delay) {
    if (!object || object->destroyQueued_) return;
    if (delay > 0.0f) {
        delayedDestroys_.push_back({object->handle(), time_.time + delay});
        return;
    }
    object->destroyQueued_ = true;
    destroyQueue_.push_back(object->handle());
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyQueued_) return;
    component->destroyQueued_ = true;
    destroyQueue_.push_back(component->handle());
}

void Engine::FlushDestroys() {
    if (!delayedDestroys_.empty()) {
        for (auto& d : delayedDestroys_) {
            if (d.due > time_.time + kTimeEpsilon) continue;
            if (auto* o = static_cast<GameObject*>(HandleTable::Resolve(d.object))) Destroy(o);
            d.object = {};
        }
        std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.object.index == 0; });
    }
    // OnDestroy may destroy more; those go in the same flush.
    for (int round = 0; round < 16 && !destroyQueue_.empty(); ++round) {
        std::vector<Handle> batch;
        batch.swap(destroyQueue_);
        for (Handle h : batch) {
            Object* target = HandleTable::Resolve(h);
            if (!target) continue;
            if (auto* o = dynamic_cast<GameObject*>(target))
                DestroyObjectNow(o);
            else if (auto* c = dynamic_cast<Component*>(target))
                DestroyComponentNow(c);
        }
    }
}

void Engine::ForgetComponent(Component* c) {
    auto forget = [&](std::vector<Component*>& list) {
        auto it = std::find(list.begin(), list.end(), c);
        if (it != list.end()) {
            *it = nullptr;
            listsDirty_ = true;
        }
    };
    if (c->wantsUpdate_) forget(updaters_);
    if (c->wantsFixedUpdate_) forget(fixedUpdaters_);
    if (c->wantsLateUpdate_) forget(lateUpdaters_);
    StopRoutinesOf(c);
    CancelCalls(c, nullptr);
}

void Engine::DestroyComponentNow(Component* c) {
    Deactivate(c);
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    ForgetComponent(c);
    auto& list = c->owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyObjectNow(GameObject* object) {
    const Handle handle = object->handle();
    object->destroyQueued_ = true;
    std::vector<GameObject*> subtree;
    std::function<void(GameObject*)> collect = [&](GameObject* o) {
        o->destroyQueued_ = true;
        subtree.push_back(o);
        for (auto& ch : o->children_) collect(ch.get());
    };
    collect(object);
    for (GameObject* o : subtree)
        for (auto& c : o->components_) Deactivate(c.get());
    for (GameObject* o : subtree)
        for (auto& c : o->components_)
            if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    for (GameObject* o : subtree)
        for (auto& c : o->components_) ForgetComponent(c.get());
    if (!HandleTable::Resolve(handle)) return;
    std::unique_ptr<GameObject> owned = object->DetachFromParent();
    owned.reset();
}

// ---- Routines and delayed calls ----------------------------------------------------------------

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    if (!owner->owner_->activeInHierarchy_ || owner->destroyQueued_) {
        Log::Warning("StartRoutine: '" + owner->gameObject().name + "' is inactive; the routine does not run");
        h.destroy();
        return 0;
    }
    const RoutineId id = nextRoutineId_++;
    routines_.push_back({h, owner->handle(), id, time_.frameCount, false, false});
    ++owner->routineCount_;
    ResumeRoutine(routines_.size() - 1);
    return id;
}

void Engine::ResumeRoutine(std::size_t index) {
    Routine::Handle h = routines_[index].handle;
    routines_[index].running = true;
    routines_[index].lastFrame = time_.frameCount;
    h.resume();
    // The vector may have grown during the resume; index is still valid.
    RoutineEntry& entry = routines_[index];
    entry.running = false;
    if (h.promise().error) {
        try {
            std::rethrow_exception(h.promise().error);
        } catch (const std::exception& e) {
            Log::Error(std::string("routine failed: ") + e.what());
        } catch (...) {
            Log::Error("routine failed with an unknown exception");
        }
        entry.stopped = true;
    }
    if (h.done() || entry.stopped) FinishRoutine(index);
}

void Engine::FinishRoutine(std::size_t index) {
    RoutineEntry& entry = routines_[index];
    entry.stopped = true;
    if (!entry.handle) return;
    entry.handle.destroy();
    entry.handle = {};
    if (Component* owner = Resolve(entry.owner)) --owner->routineCount_;
}

void Engine::StopRoutine(Component* owner, RoutineId id) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.id != id || !(r.owner == owner->handle()) || r.stopped) continue;
        r.stopped = true;
        if (!r.running) FinishRoutine(i);
        return;
    }
}

void Engine::StopRoutinesOf(Component* owner) {
    if (owner->routineCount_ <= 0) return;
    const Handle h = owner->handle();
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || !(r.owner == h)) continue;
        r.stopped = true;
        if (!r.running) FinishRoutine(i);
    }
}

std::size_t Engine::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& r) { return !r.stopped; }));
}

void Engine::RunRoutines() {
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (r.stopped || r.lastFrame >= time_.frameCount) continue;
        if (!Resolve(r.owner)) {
            FinishRoutine(i);
            continue;
        }
        auto& promise = r.handle.promise();
        bool due = false;
        switch (promise.waitKind) {
            case Routine::WaitKind::GameTime: due = time_.time + kTimeEpsilon >= promise.resumeAt; break;
            case Routine::WaitKind::RealTime: due = time_.unscaledTime + kTimeEpsilon >= promise.resumeAt; break;
            case Routine::WaitKind::NextFrame:
            case Routine::WaitKind::None: due = true; break;
            case Routine::WaitKind::Until:
                Guarded("WaitUntil", [&] { due = !promise.until || promise.until(); });
                break;
        }
        if (due) ResumeRoutine(i);
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return r.stopped && !r.running; });
}

void Engine::ScheduleCall(Component* owner, const Component::CallKey& key, std::function<void()> call, float delay,
                          float repeatRate) {
    calls_.push_back({owner->handle(), key, std::move(call), time_.time + std::max(delay, 0.0f),
                      std::max(repeatRate, 0.0f), false});
}

void Engine::CancelCalls(const Component* owner, const Component::CallKey* key) {
    for (DelayedCall& d : calls_)
        if (d.owner == owner->handle() && (!key || d.key == *key)) d.cancelled = true;
}

bool Engine::HasCall(const Component* owner, const Component::CallKey& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& d) { return !d.cancelled && d.owner == owner->handle() && d.key == key; });
}

void Engine::RunDelayedCalls() {
    if (calls_.empty()) return;
    const std::size_t n = calls_.size();
    for (std::size_t i = 0; i < n; ++i) {
        DelayedCall& d = calls_[i];
        if (d.cancelled) continue;
        if (!Resolve(d.owner)) {
            d.cancelled = true;
            continue;
        }
        if (time_.time + kTimeEpsilon < d.due) continue;
        if (d.repeatRate > 0.0f)
            d.due += d.repeatRate;  // carry the remainder so a repeating call keeps its phase
        else
            d.cancelled = true;
        std::function<void()> call = d.call;  // the list may grow during the call
        Guarded("delayed call", call);
    }
    std::erase_if(calls_, [](const DelayedCall& d) { return d.cancelled; });
}

// ---- Scenes ---------------------------------------------------------------------------------------

bool Engine::LoadScene(int index) {
    if (!buildList_.ByIndex(index)) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(index) + " in the build list");
        return false;
    }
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
        op->isDone = true;
        op->failed = true;
        return op;
    }
    if (pendingAsync_) pendingAsync_->failed = pendingAsync_->isDone = true;
    pendingAsync_ = op;
    asyncStage_ = 0;
    return op;
}

void Engine::ApplySceneChange() {
    if (pendingSceneIndex_ >= 0) {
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
        pendingAsync_->progress = 0.9f * static_cast<float>(asyncStage_) / kAsyncStages;
        return;
    }
    std::shared_ptr<AsyncOperation> op = std::move(pendingAsync_);
    SwitchToScene(*buildList_.ByIndex(op->sceneIndex));
    op->progress = 1.0f;
    op->isDone = true;
}

void Engine::UnloadActiveScene() {
    if (!activeScene_) return;
    ForEachSystem("scene unload", [&](EngineSystem& s) { s.BeforeSceneUnload(); });
    while (!activeScene_->roots_.empty()) DestroyObjectNow(activeScene_->roots_.back().get());
    activeScene_.reset();
}

void Engine::SwitchToScene(const SceneEntry& entry) {
    UnloadActiveScene();
    activeScene_ = std::make_unique<Scene>(entry.index, entry.name);
    BeginConstruction();
    Guarded("building scene", [&] { entry.build(*activeScene_); });
    EndConstruction();
    if (onSceneLoaded) onSceneLoaded(entry.index, time_.frameCount);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == &persistentScene_ || !activeScene_) return;
    std::unique_ptr<GameObject> owned = activeScene_->ReleaseRoot(root);
    if (owned) persistentScene_.AdoptRoot(std::move(owned));
}

}  // namespace engine
