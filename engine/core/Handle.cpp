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
    FreeList().push_back(handle.index);
}

void HandleTable::RestartNumbering() {
    // Taken from the back: highest first in the list.
    std::sort(FreeList().begin(), FreeList().end(), std::greater<>());
}

}  // namespace engine
