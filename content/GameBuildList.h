#pragma once
#include "content/LevelScene.h"
#include "engine/core/BuildList.h"

// Every scene of the game: 0 splash, 1 "MainMenu" (loading), 2 to 30 the levels; `observer`
// hears each level build's link report.
engine::BuildList MakeGameBuildList(LevelBuildObserver observer = {});
