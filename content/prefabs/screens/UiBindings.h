#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Click bindings as a scene stores them: a target and an operation (with its argument). The
// target is held weakly, so a click after it is gone does nothing.
namespace UiBindings {

template <typename C>
std::function<void()> Call(C* target, void (C::*operation)()) {
    engine::Ref<C> ref(target);
    return [ref, operation] {
        if (C* t = ref.get()) (t->*operation)();
    };
}

template <typename C, typename Arg>
std::function<void()> Call(C* target, void (C::*operation)(Arg), Arg argument) {
    engine::Ref<C> ref(target);
    return [ref, operation, argument] {
        if (C* t = ref.get()) (t->*operation)(argument);
    };
}

// Shows or hides an object (a panel's close button, the start screen's own hiding).
inline std::function<void()> SetActive(engine::GameObject* object, bool active) {
    engine::Ref<engine::GameObject> ref(object);
    return [ref, active] {
        if (engine::GameObject* o = ref.get()) o->SetActive(active);
    };
}

}  // namespace UiBindings
