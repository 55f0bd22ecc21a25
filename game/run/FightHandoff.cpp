/*
 * Resolves the stored fighter to the hand-over interface on each call.
 */
#include "game/run/FightHandoff.h"

#include "game/shell/InstanceAs.h"

FightHandoff* FightHandoff::Current() { return InstanceAs<FightHandoff>(instance); }
