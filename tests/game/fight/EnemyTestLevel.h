#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/Charactermanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// Settings of the small fight level the enemy tests play in.
struct EnemyLevelSetup {
    std::vector<std::pair<std::string, int>> storedInts;  // written before anything is created
    bool bonusFight = false;
    bool withAudioManager = true;
};

// What the enemy meets in a fight level, cut down: the interface with its four fight bars and
// the enemy header portraits, the level manager with its ending cameras and final sound, a
// dormant fighter (normal levels keep it hidden until the fight starts, so its turn loop never
// runs on its own here), the character switch, the audio manager, and the enemy as the level
// prefab builds it.
struct EnemyLevelParts {
    InGameUI* ui = nullptr;
    Gamemanager* manager = nullptr;
    Player* fighter = nullptr;
    Enemy* enemy = nullptr;
    engine::Animator* fighterAnim = nullptr;
    engine::GameObject* barMeter = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::AudioSource* finalSound = nullptr;
};

// The level booted with its first frame run. The fighter gets the links its scene start would
// take. Reloading scene 0 rebuilds the level from the store (the pointers here then belong to
// the old scene; use the singletons).
struct EnemyTestLevel : EnemyLevelParts {
    std::unique_ptr<TestWorld> world;

    static EnemyTestLevel Build(const EnemyLevelSetup& setup = {});

    // The fight running and the enemy's turn handed out, as the fighter's hand-over leaves it.
    void GiveEnemyTheTurn();
};

inline constexpr int kHeaderPortraits = 3;
