#pragma once
#include "game/rewards/HairGiftFillBase.h"

// The girl's hair gift meter: a step of 0.35, full on the third showing.
class HairGiftFill : public HairGiftFillBase {
public:
    bool ForBoy() const override { return false; }

protected:
    const Keys& Config() const override {
        static const Keys keys{0.35f, "HairFillAmount", "randomUnlockedHair", "Hair_EpicUnLocked"};
        return keys;
    }
};
