/*
 * Declares the hooks through which the shared unlock panel reaches the girl's data.
 */
#pragma once
#include "game/rewards/HairUnlockingBase.h"

// The girl's hair unlock panel.
class HairUnlocking : public HairUnlockingBase {
protected:
    const Keys& keys() const override;
    HairPreviewBase* FindHairPreview() const override;
    ShopPanel* EpicHairPanel() const override;
};
