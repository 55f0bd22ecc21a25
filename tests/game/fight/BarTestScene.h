#pragma once
#include <memory>

#include "engine/camera/CameraBrain.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

struct BarTestSetup {
    float strength = 35.0f;  // stored as the player's strength before the interface reads it
    int gender = 0;
    bool bonusFight = false;
};

// The shipped timing bar with the interface it talks to: the enemy's health bars and number,
// the reaction bubble with one happy and one sad sprite, the stop sound on the interface's
// object, a level manager and a fighter (hidden, as until the fight). The bar sits under a plain
// holder rather than the fighter, so the fighter's own turn logic leaves it alone.
struct BarTestScene {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;
    Gamemanager* manager = nullptr;
    Player* fighter = nullptr;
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

// The sprite names the fixture gives the interface's smiley lists.
inline constexpr const char* happySpriteName = "happy";
inline constexpr const char* sadSpriteName = "sad";
// The enemy's health in the fixture, on its number and both of its bars.
inline constexpr float fixtureEnemyHealth = 100.0f;
