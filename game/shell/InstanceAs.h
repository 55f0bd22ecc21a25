#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Ref.h"

// A level singleton as an interface its users own: code beneath the singleton's own class
// cannot convert a Ref to it, but its handle names the same object, and the checked cast gives
// that object as `Interface` (null when unset, dead, or not one).
template <typename Interface, typename T>
Interface* InstanceAs(const engine::Ref<T>& instance) {
    return dynamic_cast<Interface*>(engine::HandleTable::Resolve(instance.handle()));
}
