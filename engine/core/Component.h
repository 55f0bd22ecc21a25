#pragma once
#include <array>
#include <cstddef>
#include <cstring>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// Base of every behaviour attached to a GameObject. Callbacks have empty defaults; the per-frame
// ones (Update, FixedUpdate, LateUpdate) cost nothing unless a class overrides them, because
// AddComponent registers a component only for the phases its class defines.
//
// Order the engine guarantees: Awake, then OnEnable, when the object is first active; Start once,
// before the first Update; OnDisable when the component or its object stops being active (the
// object's routines stop too); OnDestroy at the end of the frame in which Destroy was called.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger contacts, told to every component of the objects on both sides of a pair whose
    // colliders overlap, where one of the two is a trigger and at least one has a Rigidbody
    // (kinematic or not; two colliders without one never pair).
    //
    // Who and when: physics, in its slot of each fixed step, after that step's FixedUpdates and
    // before Update. A frame runs zero or more fixed steps, so an enter and its first stay can
    // come in one frame. Enter comes on the first step a pair overlaps, Stay on every later step
    // it still does (only to classes that define OnTriggerStay), Exit on the first step it does
    // not. A pair gets at most one of the three per step.
    //
    // Order: pairs by their colliders' handles; each pair tells the side with the lower handle
    // first, then the other; on a side, the components of the collider's object in the order they
    // were added, then those of its body's object when the collider sits on a child of the body.
    // An object that is inactive or already destroyed is skipped, and each side is looked up again
    // before it is told, so a callback may switch off or destroy either side. A disabled
    // component is still told.
    //
    // Inside one: `other` is valid for the call only (keep an engine::Ref to it); Time::deltaTime
    // is the fixed step; a routine started here runs at once up to its first wait; Destroy and
    // scene loads take effect at the end of the frame. A collider disabled, deactivated or
    // destroyed leaves its pairs without an Exit, so never wait for the Exit of a side you switch
    // off (the next overlap is a new Enter). An exception is logged and the rest are still told.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Which trigger callbacks this component's class defines; physics tells only those.
    struct TriggerHandlers {
        bool enter = true;
        bool stay = true;
        bool exit = true;
    };
    const TriggerHandlers& triggerHandlers() const { return triggerHandlers_; }
    // Attached components, anywhere, whose class defines OnTriggerStay: while there are none,
    // physics need not look for a listener of each overlapping pair every step.
    static std::size_t stayHandlerCount() { return stayHandlers_; }

    // Timed sequences. A routine runs at once until its first wait and stops when this
    // component's object is deactivated or destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls a member after `delay` seconds of game time (and then every `repeatRate` seconds when
    // repeating). Delayed calls survive deactivation and die with the component.
    template <typename C>
    void Invoke(void (C::*method)(), float delay) {
        ScheduleCall(KeyOf(method), MakeCall(method), delay, 0.0f);
    }
    template <typename C>
    void InvokeRepeating(void (C::*method)(), float delay, float repeatRate) {
        ScheduleCall(KeyOf(method), MakeCall(method), delay, repeatRate);
    }
    template <typename C>
    void CancelInvoke(void (C::*method)()) {
        CancelCalls(KeyOf(method), true);
    }
    void CancelInvoke() { CancelCalls({}, false); }
    template <typename C>
    bool IsInvoking(void (C::*method)()) const {
        return HasCall(KeyOf(method));
    }

    using CallKey = std::array<unsigned char, 16>;

private:
    friend class GameObject;
    friend class Engine;
    friend class Scheduler;

    template <typename C>
    static CallKey KeyOf(void (C::*method)()) {
        static_assert(sizeof(method) <= sizeof(CallKey));
        CallKey key{};
        std::memcpy(key.data(), &method, sizeof(method));
        return key;
    }
    template <typename C>
    std::function<void()> MakeCall(void (C::*method)()) {
        C* self = static_cast<C*>(this);
        return [self, method] { (self->*method)(); };
    }
    void ScheduleCall(const CallKey& key, std::function<void()> call, float delay, float repeatRate);
    void CancelCalls(const CallKey& key, bool matchKey);
    bool HasCall(const CallKey& key) const;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyQueued_ = false;
    bool wantsUpdate_ = false;
    bool wantsFixedUpdate_ = false;
    bool wantsLateUpdate_ = false;
    TriggerHandlers triggerHandlers_;
    int routineCount_ = 0;

    static inline std::size_t stayHandlers_ = 0;
};

}  // namespace engine
