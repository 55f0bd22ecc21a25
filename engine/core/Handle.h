#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Identity of a live GameObject or Component: a slot in one table plus a generation, so a
// handle to a destroyed object never reaches a newer object that reused its slot.
struct Handle {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

class Object;

class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    static Object* Resolve(Handle handle) {
        auto& slots = Slots();
        if (handle.index == 0 || handle.index >= slots.size()) return nullptr;
        const Slot& s = slots[handle.index];
        return s.generation == handle.generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    // Inline: every Ref dereference resolves through it. Built on first use, so objects made
    // while other files' statics are set up still find it.
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots(1);  // slot 0 stays empty: the null handle
        return slots;
    }
    // The free slots as one bit each, and the first word that may hold one: finding the lowest
    // free slot is a scan that only moves forward until a slot below it is freed.
    struct FreeSlots {
        std::vector<std::uint64_t> words;
        std::size_t firstWord = 0;
    };
    static FreeSlots& Free();
};

// Base of everything a Ref<T> can point at.
class Object {
public:
    Object() : handle_(HandleTable::Acquire(this)) {}
    virtual ~Object() { HandleTable::Release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle handle() const { return handle_; }

private:
    Handle handle_;
};

}  // namespace engine
