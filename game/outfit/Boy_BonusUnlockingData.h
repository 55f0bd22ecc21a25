#pragma once
#include "game/outfit/BonusUnlockingDataBase.h"

// The boy's gift figure; it leaves its children as the scene set them.
class Boy_BonusUnlockingData : public BonusUnlockingDataBase {};
