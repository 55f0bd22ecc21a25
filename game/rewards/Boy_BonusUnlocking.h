#pragma once
#include "game/rewards/BonusUnlockingBase.h"

// The boy's dress gift, on its gift panel.
class Boy_BonusUnlocking : public BonusUnlockingBase {
protected:
    const Keys& keys() const override;
    BonusUnlockingDataBase* FindFigure() const override;
    DressPreviewBase* FindDressPreview() const override;
};
