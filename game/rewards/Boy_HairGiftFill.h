#pragma once
#include "game/rewards/HairGiftFillBase.h"

// The boy's hair gift meter: a step of 0.2, full on the fifth showing.
class Boy_HairGiftFill : public HairGiftFillBase {
public:
    bool ForBoy() const override { return true; }

protected:
    const Keys& Config() const override {
        static const Keys keys{0.2f, "Boy_HairFillAmount", "Boy_randomUnlockedHair", "Boy_Hair_EpicUnLocked"};
        return keys;
    }
};
