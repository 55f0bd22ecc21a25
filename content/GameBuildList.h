#pragma once
#include "engine/core/BuildList.h"

// Every scene of the game: 0 splash, 1 "MainMenu" (loading), 2 to 30 the levels.
engine::BuildList MakeGameBuildList();
