/*
 * Keeps the scene entries sorted by build index and finds one by linear search, giving null when
 * nothing matches.
 */
#include "engine/core/BuildList.h"

#include <algorithm>

namespace engine {

void BuildList::Add(int index, std::string name, SceneBuilder build) {
    entries_.push_back({index, std::move(name), std::move(build)});
    // Sorting moves entries, so pointers returned by earlier lookups must not be kept across an
    // Add.
    std::sort(entries_.begin(), entries_.end(),
              [](const SceneEntry& a, const SceneEntry& b) { return a.index < b.index; });
}

const SceneEntry* BuildList::ByIndex(int index) const {
    for (const SceneEntry& e : entries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* BuildList::ByName(std::string_view name) const {
    for (const SceneEntry& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace engine
