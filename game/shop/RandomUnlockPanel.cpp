#include "game/shop/RandomUnlockPanel.h"

#include "engine/core/Random.h"
#include "game/shop/ShopSlots.h"

void RandomUnlockPanel::StartSelectionFlash(bool paidByVideo, bool resetBorders, bool withSound) {
    const int flash = nextFlash_++;
    pending_[flash] = paidByVideo;
    // A hidden panel runs no flash (a video may end after the shop was closed): what was paid
    // for is unlocked at once and shows when the panel opens again.
    if (!gameObject().activeInHierarchy() || StartRoutine(selectingRandom(flash, resetBorders, withSound)) == 0)
        FinishFlash(flash);
}

engine::Routine RandomUnlockPanel::selectingRandom(int flash, bool resetBorders, bool withSound) {
    if (resetBorders) ClearBorders();
    constexpr int kDraws = 7;
    for (int j = 0; j < kDraws && SlotCount() > 0; ++j) {
        const int r = engine::Random::Range(0, SlotCount());
        // A draw that hits an unlocked slot uses up a turn without waiting: two such hits in seven
        // leave five borders, about 0.5 seconds.
        if (IsUnlocked(r)) continue;
        ShopSlots::SetChildActive(Slot(r), ShopSlots::kBorder, true);
        if (withSound) ButtonSound();
        co_await engine::Wait(0.1f);
        ShopSlots::SetChildActive(Slot(r), ShopSlots::kBorder, false);
    }
    FinishFlash(flash);
}

void RandomUnlockPanel::FinishFlash(int flash) {
    auto found = pending_.find(flash);
    if (found == pending_.end()) return;
    isRv = found->second;
    // Erased before UnLock, so the claim is gone once the item is given and the loop in OnDisable
    // comes to an end.
    pending_.erase(found);
    UnLock();
}

void RandomUnlockPanel::OnDisable() {
    // The flashes stop with the panel; what was paid for is unlocked now.
    StopAllRoutines();
    while (!pending_.empty()) FinishFlash(pending_.begin()->first);
}

int RandomUnlockPanel::PickLockedSlot() const {
    // Drawn among the locked slots only, so the pick always ends (uniform, as redrawing would be).
    const std::vector<int> locked = LockedSlots();
    if (locked.empty()) return -1;
    return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}
