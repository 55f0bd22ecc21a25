/*
 * Hands out the level's InGameUI as a LevelInterface through a checked cast.
 */
#include "game/shell/LevelInterface.h"

#include "game/shell/InstanceAs.h"

LevelInterface* LevelInterface::Current() { return InstanceAs<LevelInterface>(instance); }
