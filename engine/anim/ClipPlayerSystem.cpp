/*
 * Holds the enabled players as Refs and advances them in the order they were added. Remove only
 * blanks an entry and sets anyRemoved_. AfterRoutines compacts the list once its loop is over, so
 * players may come and go while Advance runs.
 */
#include "engine/anim/ClipPlayerSystem.h"

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Guard.h"

namespace engine {

void ClipPlayerSystem::Add(ClipPlayer& player) {
    const Ref<ClipPlayer> ref(&player);
    // A player listed twice would advance twice per frame.
    if (std::find(players_.begin(), players_.end(), ref) == players_.end()) players_.push_back(ref);
}

void ClipPlayerSystem::Remove(const ClipPlayer& player) {
    for (auto& p : players_) {
        if (p.handle() == player.handle()) {
            p = nullptr;
            anyRemoved_ = true;
        }
    }
}

void ClipPlayerSystem::AfterRoutines(float deltaTime) {
    // Over the length at entry: a player enabled during the pass starts next frame.
    const std::size_t n = players_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Reached by index, because an Add during the pass may reallocate players_ and invalidate
        // iterators.
        ClipPlayer* player = players_[i].get();
        if (!player) {
            anyRemoved_ = true;
            continue;
        }
        Guarded("clip player", [&] { player->Advance(deltaTime); });
    }
    if (anyRemoved_) {
        players_.erase(std::remove_if(players_.begin(), players_.end(), [](const Ref<ClipPlayer>& p) { return !p; }),
                       players_.end());
        anyRemoved_ = false;
    }
}

std::size_t ClipPlayerSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(players_.begin(), players_.end(), [](const Ref<ClipPlayer>& p) { return bool(p); }));
}

}  // namespace engine
