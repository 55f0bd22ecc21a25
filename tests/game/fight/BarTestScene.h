#pragma once
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Slider.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/level/TestLevel.h"

struct BarTestSetup {
    float strength = 35.0f;  // stored as the player's strength before the interface reads it
    int gender = 0;
    bool bonusFight = false;
};

// The timing bar in a level as the game builds it, with the interface it talks to (the enemy's
// health bars and number, the reaction bubble, the stop sound on the interface's object), the
// level manager and the fighter (hidden, as until the fight). The bar sits under a holder of its
// own rather than the fighter, so the fighter's own turn logic leaves it alone.
struct BarTestScene : LevelPieces {
    std::unique_ptr<TestWorld> world;
    BarMeter* bar = nullptr;
    engine::GameObject* arrow = nullptr;
    engine::AudioSource* stopSound = nullptr;
    engine::CameraBrain* cameraDriver = nullptr;

    static BarTestScene Build(const BarTestSetup& setup = {});

    // Stops the sweep and puts the arrow at local x `x`, as if it had swept there.
    void HoldArrowAt(float x) const;
    // The player's turn, no blow in progress.
    void GiveTurn() const;
};

// How the names of the interface's happy and sad reaction sprites begin.
inline constexpr const char* happySpriteName = "happySmile";
inline constexpr const char* sadSpriteName = "sadSmile";
// The enemy's health in the level (the stored default), on its number and both of its bars.
inline constexpr float fixtureEnemyHealth = 100.0f;
