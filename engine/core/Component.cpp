/*
 * Connects a component to its owner and to the engine. Routines and delayed calls are not stored
 * here: each request is forwarded to the current engine with this component as its owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() {
    // Only a component attached to an object is taken off the count.
    if (owner_ && triggerHandlers_.stay) --stayHandlers_;
}

Transform& Component::transform() const { return owner_->transform; }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
    // Setting the same value again must not notify the engine. Without an engine, only the flag
    // changes.
    if (enabled_ == value) return;
    enabled_ = value;
    if (Engine* engine = Engine::TryCurrent()) engine->OnEnabledChanged(this);
}

RoutineId Component::StartRoutine(Routine routine) { return Engine::Current().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { Engine::Current().StopRoutine(this, id); }
void Component::StopAllRoutines() { Engine::Current().StopRoutinesOf(this); }

void Component::ScheduleCall(const CallKey& key, std::function<void()> call, float delay, float repeatRate) {
    Engine::Current().ScheduleCall(this, key, std::move(call), delay, repeatRate);
}
void Component::CancelCalls(const CallKey& key, bool matchKey) {
    // A null key asks for all of this component's calls, whatever their method.
    Engine::Current().CancelCalls(this, matchKey ? &key : nullptr);
}
bool Component::HasCall(const CallKey& key) const { return Engine::Current().HasCall(this, key); }

}  // namespace engine
