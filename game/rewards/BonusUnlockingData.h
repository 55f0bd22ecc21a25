#pragma once
#include "game/rewards/BonusUnlockingDataBase.h"

// The girl's gift figure: at scene start it shows the figure of the current character.
class BonusUnlockingData : public BonusUnlockingDataBase {
public:
    void Start() override;
};
