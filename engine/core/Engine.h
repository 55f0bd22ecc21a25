#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BuildList.h"
#include "engine/core/Component.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerSettings.h"
#include "engine/store/SettingsStore.h"

namespace engine {

class GameObject;

// Progress of a background scene load: 0 to 0.9 while loading, 1 with isDone once the new
// scene is built. A load that cannot start (unknown scene) is done at once with failed set.
struct AsyncOperation {
    int sceneIndex = -1;
    float progress = 0.0f;
    bool isDone = false;
    bool failed = false;
};

struct EngineConfig {
    BuildList buildList;
    std::unique_ptr<SettingsStore> store;  // null: an in-memory store
    std::uint64_t seed = 0;
};

// The running game: scenes, objects, the frame loop and the services the facades (Time, Input,
// SceneManager, Random, Screen, Prefs) read. One engine is current at a time.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent() { return current_; }

    // Builds the first scene now (frame 0).
    bool Boot(int sceneIndex);
    // Runs one frame. `realDelta` is the frame's real duration in seconds.
    void Step(float realDelta);

    TimeState& time() { return time_; }
    InputState& input() { return input_; }
    RandomState& random() { return random_; }
    ScreenState& screen() { return screen_; }
    SettingsStore& store() { return *store_; }
    // The settings that are not progress (volumes, fullscreen): the window's front end loads and
    // keeps them; elsewhere they are the defaults, in memory only.
    PlayerSettings& playerSettings() { return playerSettings_; }
    const BuildList& buildList() const { return buildList_; }

    // Scenes. A load takes effect at the end of the frame; unknown scenes log an error and do nothing.
    bool LoadScene(int index);
    bool LoadScene(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    Scene* activeScene() const { return activeScene_.get(); }
    int activeSceneIndex() const { return activeScene_ ? activeScene_->buildIndex() : -1; }
    Scene& persistentScene() { return persistentScene_; }
    void DontDestroyOnLoad(GameObject* object);
    std::function<void(int sceneIndex, std::int64_t frame)> onSceneLoaded;

    // Creating objects. Between BeginConstruction and the matching EndConstruction, new
    // components wait; at the end they get Awake and OnEnable in creation order, so a builder
    // can wire every field first, as a scene file would.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    GameObject* Instantiate(const std::function<void(GameObject&)>& build, GameObject* parent, std::string name);

    // Destruction is deferred to the end of the frame.
    void Destroy(GameObject* object, float delay = 0.0f);
    void Destroy(Component* component);

    // Systems, created on first use and run in the order of their slots (see SystemSlot).
    template <typename T>
    T& GetSystem() {
        const auto slot = static_cast<std::size_t>(T::kSlot);
        std::unique_ptr<EngineSystem>& system = systems_[slot];
        if (!system) {
            system = std::make_unique<T>();
            systemHooks_[slot] = HooksOf<T>();
        }
        return dynamic_cast<T&>(*system);  // another class in T's slot is a wiring mistake: throws
    }
    template <typename T>
    T* FindSystem() const {
        return dynamic_cast<T*>(systems_[static_cast<std::size_t>(T::kSlot)].get());
    }
    // Called before each system hook runs: for tools and tests that record a frame.
    std::function<void(SystemHook hook, SystemSlot slot)> onSystemHook;

    // Used by GameObject and Component.
    void OnComponentAttached(Component* component);
    void OnActiveInHierarchyChanged(GameObject& object, bool nowActive);
    void OnEnabledChanged(Component* component);
    RoutineId StartRoutine(Component* owner, Routine routine) {
        return scheduler_.StartRoutine(owner, std::move(routine));
    }
    void StopRoutine(Component* owner, RoutineId id) { scheduler_.StopRoutine(owner, id); }
    void StopRoutinesOf(Component* owner) { scheduler_.StopRoutinesOf(owner); }
    void ScheduleCall(Component* owner, const Component::CallKey& key, std::function<void()> call, float delay,
                      float repeatRate) {
        scheduler_.ScheduleCall(owner, key, std::move(call), delay, repeatRate);
    }
    void CancelCalls(const Component* owner, const Component::CallKey* key) { scheduler_.CancelCalls(owner, key); }
    bool HasCall(const Component* owner, const Component::CallKey& key) const { return scheduler_.HasCall(owner, key); }

    std::size_t routineCount() const { return scheduler_.routineCount(); }

private:
    struct DelayedDestroy {
        Handle object;
        double due;
    };

    template <typename Fn>
    void ForEachSystem(SystemHook hook, Fn&& fn) {
        // By slot; a system a hook creates on first use runs in this pass if its slot is still ahead.
        for (std::size_t i = 0; i < kSystemSlotCount; ++i) {
            EngineSystem* system = systems_[i].get();
            if (!system || !(systemHooks_[i] & static_cast<unsigned>(hook))) continue;
            if (onSystemHook) onSystemHook(hook, static_cast<SystemSlot>(i));
            Guarded(HookName(hook), [&] { fn(*system); });
        }
    }
    void ActivateIfReady(Component* c);
    void Deactivate(Component* c);
    void RunStarts();
    void RunFixedSteps();
    template <typename Fn>
    void RunPhase(std::vector<Component*>& list, Fn&& call);
    void FlushDestroys();
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void ForgetComponent(Component* component);
    void ApplySceneChange();
    void SwitchToScene(const SceneEntry& entry);
    void UnloadActiveScene();
    static void Compact(std::vector<Component*>& list);

    static Engine* current_;

    BuildList buildList_;
    std::unique_ptr<SettingsStore> store_;
    TimeState time_;
    Scheduler scheduler_{time_};
    InputState input_;
    RandomState random_;
    ScreenState screen_;
    PlayerSettings playerSettings_;

    std::unique_ptr<Scene> activeScene_;
    Scene persistentScene_{-1, "DontDestroyOnLoad"};
    int pendingSceneIndex_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int asyncStage_ = 0;

    int constructionDepth_ = 0;
    std::vector<Handle> constructionQueue_;
    std::vector<Handle> pendingStarts_;
    std::vector<Component*> updaters_, fixedUpdaters_, lateUpdaters_;
    bool listsDirty_ = false;
    std::vector<Handle> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::array<std::unique_ptr<EngineSystem>, kSystemSlotCount> systems_;
    std::array<unsigned, kSystemSlotCount> systemHooks_{};  // SystemHook bits each slot's system defines
};

}  // namespace engine
