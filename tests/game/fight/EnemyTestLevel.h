#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Slider.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelLinks.h"
#include "game/ui/InGameUI.h"
#include "tests/support/level/TestLevel.h"

// Settings of the small fight level the enemy tests play in.
struct EnemyLevelSetup {
    std::vector<std::pair<std::string, int>> storedInts;  // written before anything is created
    bool bonusFight = false;
    bool withAudioManager = true;
};

// The enemy's level as the game builds it (an ordinary level, or a bonus fight): the fighter
// stays hidden until the fight, so its turn loop never runs on its own here.
struct EnemyLevelParts : LevelPieces {
    engine::Animator* fighterAnim = nullptr;
    engine::GameObject* barMeter = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::AudioSource* finalSound = nullptr;
};

// The level booted with its first frame run. The fighter gets the links its scene start would
// take. Reloading the scene rebuilds the level from the store (the pointers here then belong to
// the old scene; use the level's links).
struct EnemyTestLevel : EnemyLevelParts {
    std::unique_ptr<TestWorld> world;

    static EnemyTestLevel Build(const EnemyLevelSetup& setup = {});

    // The fight running and the enemy's turn handed out, as the fighter's hand-over leaves it.
    void GiveEnemyTheTurn();
};

// Opponent portraits in each of the interface's header lists.
inline constexpr int kHeaderPortraits = 6;
