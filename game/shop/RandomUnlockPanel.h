#pragma once
#include <map>
#include <vector>

#include "engine/core/Routine.h"
#include "game/shop/ShopPanel.h"

// A panel that unlocks a random locked item after a short selection flash: up to seven draws,
// each locked slot drawn showing its border for 0.1 s. The unlock is decided only when the
// flash ends; a flash cut short by the panel being hidden, or asked for while it is hidden,
// unlocks at once, so nothing paid for is lost. Purchases are refused while every locked item
// is already claimed by a flash.
class RandomUnlockPanel : public ShopPanel {
public:
    std::vector<engine::Ref<engine::GameObject>> commonList;
    // True while the unlock under way was paid with a rewarded video.
    bool isRv = false;

    // Unlocks one random locked item; nothing when none is left.
    virtual void UnLock() = 0;
    void OnDisable() override;

protected:
    using ShopPanel::ShopPanel;

    const std::vector<engine::Ref<engine::GameObject>>& Slots() const override { return commonList; }
    void StartSelectionFlash(bool paidByVideo, bool resetBorders, bool withSound);
    // A locked item is left that no flash under way will take.
    bool CanUnlockMore() const { return LockedSlots().size() > pending_.size(); }
    // A random locked slot, or -1.
    int PickLockedSlot() const;

private:
    engine::Routine selectingRandom(int flash, bool resetBorders, bool withSound);
    void FinishFlash(int flash);

    std::map<int, bool> pending_;  // flash number -> paid by video
    int nextFlash_ = 0;
};
