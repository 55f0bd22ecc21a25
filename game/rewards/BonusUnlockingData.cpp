/*
 * Leaves the choice of figure to the base class.
 */
#include "game/rewards/BonusUnlockingData.h"

void BonusUnlockingData::Start() { ShowFigureOfCurrentGender(); }
