#include "engine/core/Handle.h"

#include <algorithm>
#include <bit>

namespace engine {

HandleTable::FreeSlots& HandleTable::Free() {
    static FreeSlots free;
    return free;
}

Handle HandleTable::Acquire(Object* object) {
    auto& slots = Slots();
    FreeSlots& free = Free();
    // The lowest free slot first, so a scene's objects number in the order they are made
    // whatever earlier scenes held: the order of same-step trigger events, which follows
    // the handles, then depends on the scene alone.
    while (free.firstWord < free.words.size() && free.words[free.firstWord] == 0) ++free.firstWord;
    std::uint32_t index;
    if (free.firstWord < free.words.size()) {
        std::uint64_t& word = free.words[free.firstWord];
        const int bit = std::countr_zero(word);
        word &= word - 1;
        index = static_cast<std::uint32_t>(free.firstWord * 64 + static_cast<std::size_t>(bit));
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
    FreeSlots& free = Free();
    const std::size_t word = handle.index / 64;
    if (word >= free.words.size()) free.words.resize(word + 1, 0);
    free.words[word] |= std::uint64_t{1} << (handle.index % 64);
    free.firstWord = std::min(free.firstWord, word);
}

}  // namespace engine
