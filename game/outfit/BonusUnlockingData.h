#pragma once
#include "game/outfit/BonusUnlockingDataBase.h"

// The girl's gift figure: at scene start it shows the figure of the current character.
class BonusUnlockingData : public BonusUnlockingDataBase {
public:
    void Start() override;
};
