#include "engine/core/Handle.h"

#include <algorithm>
#include <functional>

namespace engine {

std::vector<std::uint32_t>& HandleTable::FreeList() {
    static std::vector<std::uint32_t> freeList;
    return freeList;
}

Handle HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    std::uint32_t index;
    if (!freeList.empty()) {
        // The lowest free slot first, so a scene's objects number in the order they are made
        // whatever earlier scenes held: the order of same-step trigger events, which follows
        // the handles, then depends on the scene alone.
        std::pop_heap(freeList.begin(), freeList.end(), std::greater<>());
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void HandleTable::Release(Handle handle) {
    auto& slots = Slots();
    if (handle.index == 0 || handle.index >= slots.size()) return;
    Slot& s = slots[handle.index];
    if (s.generation != handle.generation) return;
    s.object = nullptr;
    ++s.generation;
    auto& freeList = FreeList();
    freeList.push_back(handle.index);
    std::push_heap(freeList.begin(), freeList.end(), std::greater<>());
}

}  // namespace engine
