#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/ui/Slider.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/shell/Charactermanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/level/TestLevel.h"

// Settings of the level the interface tests play.
struct LevelUiSetup {
    std::vector<std::pair<std::string, int>> storedInts;  // written before anything is created
    bool onlyFighting = false;
    bool bonusFight = false;
};

// A level as the game builds it, with the fight already on: the interface with its bars, texts
// and screens, the level manager, the fighter (shown from the start), the enemy and the runner
// whose character switch reads the stored gender.
struct LevelUiScene : LevelPieces {
    std::unique_ptr<TestWorld> world;
    Walking_Player* runner = nullptr;
    Charactermanager* characters = nullptr;
    engine::SkinnedMesh* fighterBody = nullptr;
    engine::SkinnedMesh* enemyBody = nullptr;
    engine::GameObject* barMeter = nullptr;
    engine::GameObject* noAdsPopup = nullptr;

    // Boots the level and runs its first frame (every creation and scene-start step).
    static LevelUiScene Build(const LevelUiSetup& setup = {});
};

// Lowest value of the fight bars in these levels: below zero, so a spring that overshoots past
// empty shows instead of being clamped away.
inline constexpr float kFightBarMinimum = -50.0f;
