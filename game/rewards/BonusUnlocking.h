#pragma once
#include "game/rewards/BonusUnlockingBase.h"

// The girl's dress gift, on its gift panel.
class BonusUnlocking : public BonusUnlockingBase {
protected:
    const Keys& keys() const override;
    BonusUnlockingDataBase* FindFigure() const override;
    DressPreviewBase* FindDressPreview() const override;
};
