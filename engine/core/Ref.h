#pragma once
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Handle.h"

namespace engine {

// Thrown when a dead or null Ref is dereferenced. The frame loop catches it around every
// callback, logs it and carries on, so a stale reference costs one log line, not the game.
class DeadRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowDeadRef(const char* typeName);

// Weak handle to a GameObject or Component. Tests false once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle_(target ? static_cast<const Object*>(target)->handle() : Handle{}) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const {
        Object* object = HandleTable::Resolve(handle_);
        return object ? static_cast<T*>(object) : nullptr;
    }
    explicit operator bool() const { return HandleTable::Resolve(handle_) != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    bool operator==(const T* other) const { return get() == other; }
    Handle handle() const { return handle_; }

private:
    T& Checked() const {
        T* target = get();
        if (!target) ThrowDeadRef(typeid(T).name());
        return *target;
    }
    Handle handle_;
};

}  // namespace engine
