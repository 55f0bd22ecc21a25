#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/ui/Slider.h"
#include "game/fight/BarMeter.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/ObjectShake.h"
#include "tests/support/TestWorld.h"

// Settings of the level start the upgrade tests play.
struct UpgradeSetup {
    std::vector<std::pair<std::string, int>> storedInts{};  // written before anything is created
    bool bonusFight = false;
    bool failFlag = false;     // InGameUI.isFail as a loss or a fall leaves it
    bool withServices = true;  // the ad manager and the analytics bridge
};

// One upgrade button's widgets. The on/off lists hold marks of their own (the content shares the
// two looks between them), so each step of the button code can be seen apart.
struct UpgradeButton {
    engine::GameObject* button = nullptr;  // carries the pulse
    engine::GameObject* valueDisplay = nullptr;
    engine::GameObject* upgradeObj = nullptr;
    engine::GameObject* adsObj = nullptr;
    std::vector<engine::GameObject*> objOn;  // entry 2 the hint
    std::vector<engine::GameObject*> objOff;
    engine::GameObject* hint() const { return objOn[2]; }
};

// The start screen of a level as the game builds it (the one whose level-2 hint is shown): the
// interface with both upgrade buttons, the runner with its body slider and upgrade effects, the
// timing bar, the fighter of the level kind, the audio manager and (by default) the ad manager
// and analytics bridge.
struct UpgradeScene {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;
    Walking_Player* runner = nullptr;
    engine::Slider* bodySlider = nullptr;
    engine::ParticleEffect* healthEffect = nullptr;
    engine::ParticleEffect* strengthEffect = nullptr;
    BarMeter* bar = nullptr;
    UpgradeButton health;
    UpgradeButton strength;
    engine::GameObject* levelTwoHint = nullptr;
    engine::GameObject* noAdsPopup = nullptr;

    // Boots the level and runs its first frame (every creation and scene-start step).
    static UpgradeScene Build(const UpgradeSetup& setup = {});

    int Stored(const char* key) const;
    bool ButtonSoundPlayed() const;
};
