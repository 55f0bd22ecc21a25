/*
 * Runs the base class's figure choice once, at scene start.
 */
#include "game/outfit/BonusUnlockingData.h"

void BonusUnlockingData::Start() { ShowFigureOfCurrentGender(); }
