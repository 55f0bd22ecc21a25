/*
 * Declares the hooks through which the shared unlock panel reaches the boy's data.
 */
#pragma once
#include "game/rewards/HairUnlockingBase.h"

// The boy's hair unlock panel.
class Boy_HairUnlocking : public HairUnlockingBase {
protected:
    const Keys& keys() const override;
    HairPreviewBase* FindHairPreview() const override;
    ShopPanel* EpicHairPanel() const override;
};
