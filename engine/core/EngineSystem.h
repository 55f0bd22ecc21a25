#pragma once
#include <cstddef>
#include <type_traits>

namespace engine {

// Where each subsystem runs among those sharing a hook. This list is the one place the order is
// declared: every hook walks the systems that define it from the first slot to the last,
// whichever a scene happened to create first. A slot holds one system. Today's hooks by slot:
//   FixedStep: physics; BeforeUpdate: audio, UI events; AfterRoutines: clip players, tweens;
//   AfterLateUpdate: cameras; BeforeSceneUnload: UI events, cameras.
enum class SystemSlot : std::size_t {
    Physics,      // FixedStep: bodies move, contacts and triggers are reported
    Audio,        // BeforeUpdate: sounds advance before this frame's clicks start new ones
    UiEvents,     // BeforeUpdate: pointer presses reach buttons before Update looks at them
    ClipPlayers,  // AfterRoutines: clips pose their objects...
    Tweens,       // AfterRoutines: ...and tweens go on top, so a tweened value wins
    Cameras,      // AfterLateUpdate: cameras follow once every LateUpdate has moved its target
    Count
};

inline constexpr std::size_t kSystemSlotCount = static_cast<std::size_t>(SystemSlot::Count);

// "physics", "audio", "ui events", "clip players", "tweens", "cameras".
const char* SlotName(SystemSlot slot);

// A subsystem the frame loop drives (physics, tweens, cameras, audio). Each class names its slot
// as `static constexpr SystemSlot kSlot`. Every hook has an empty default. Hooks run on the main
// thread at fixed points of the frame (see Engine::Step); a hook may call game callbacks, which
// may create or destroy objects (destruction stays deferred).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeforeUpdate(float /*deltaTime*/) {}     // after the fixed steps, before Update (UI events)
    virtual void FixedStep(float /*fixedDeltaTime*/) {}   // after every FixedUpdate pass
    virtual void AfterRoutines(float /*deltaTime*/) {}    // after routines and delayed calls
    virtual void AfterLateUpdate(float /*deltaTime*/) {}  // after every LateUpdate
    virtual void BeforeSceneUnload() {}                   // the active scene is about to go
};

enum class SystemHook : unsigned {
    FixedStep = 1u << 0,
    BeforeUpdate = 1u << 1,
    AfterRoutines = 1u << 2,
    AfterLateUpdate = 1u << 3,
    BeforeSceneUnload = 1u << 4,
};

// "FixedStep", "BeforeUpdate", "AfterRoutines", "AfterLateUpdate", "BeforeSceneUnload".
const char* HookName(SystemHook hook);

// The hooks class T defines itself: the engine calls a system only for those.
template <typename T>
constexpr unsigned HooksOf() {
    unsigned hooks = 0;
    auto add = [&](bool defined, SystemHook hook) {
        if (defined) hooks |= static_cast<unsigned>(hook);
    };
    add(!std::is_same_v<decltype(&T::FixedStep), void (EngineSystem::*)(float)>, SystemHook::FixedStep);
    add(!std::is_same_v<decltype(&T::BeforeUpdate), void (EngineSystem::*)(float)>, SystemHook::BeforeUpdate);
    add(!std::is_same_v<decltype(&T::AfterRoutines), void (EngineSystem::*)(float)>, SystemHook::AfterRoutines);
    add(!std::is_same_v<decltype(&T::AfterLateUpdate), void (EngineSystem::*)(float)>, SystemHook::AfterLateUpdate);
    add(!std::is_same_v<decltype(&T::BeforeSceneUnload), void (EngineSystem::*)()>, SystemHook::BeforeSceneUnload);
    return hooks;
}

}  // namespace engine
