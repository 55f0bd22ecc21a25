#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/level/TestLevel.h"

// Settings of the fight the fighter tests play.
struct PlayerFightSetup {
    int gender = 0;
    bool bonusFight = false;
    // Whether the enemy takes its turns; off, the enemy is only a target.
    bool enemyActs = false;
    bool withAudioManager = true;
};

// A fight in a level as the game builds it (without the run): the interface, the level manager
// with its cameras, the fighter with both models and its hit effect, the bar object (arrow and
// number, without the bar's own stop, so the tests deal the blows), the enemy with its breakable
// crate, the character switch and the sound player.
struct PlayerFightScene : LevelPieces {
    std::unique_ptr<TestWorld> world;
    AudioManager* audio = nullptr;
    engine::Animator* girl = nullptr;
    engine::Animator* boy = nullptr;
    engine::Animator* enemyAnimator = nullptr;
    engine::GameObject* barParent = nullptr;
    engine::GameObject* barMeter = nullptr;
    engine::GameObject* crate = nullptr;
    engine::Animator* crateAnimator = nullptr;
    engine::MeshRenderer* crateLook = nullptr;
    engine::GameObject* arena = nullptr;
    engine::CameraBrain* brain = nullptr;
    // The bonus fight's reward markers, in the order the hits reveal them.
    std::vector<engine::GameObject*> rewardMarkers;

    // Boots the level and runs its first frame; on an ordinary level the fighter is then hidden.
    static PlayerFightScene Build(const PlayerFightSetup& setup = {});

    // The finish line's hand-over: the interface shows the fighter and the fight begins; one frame
    // runs, so the fighter's scene start is done.
    void BeginFight();
    // Begins the fight and waits for the first turn, with both fighters at `enemyHealth`.
    void BeginFightUntilFirstTurn(float enemyHealth = 100.0f);
    // One press of the finger, held for one frame.
    void Tap();
    // What the bar's stop does in the tap's frame: the exchange starts and the blow lands on the
    // enemy's health number.
    void DealBlow(float blow);
    // A tap followed by the bar's stop when the tap started a blow; false when it was ignored.
    bool TapAndDeal(float blow);
    // The shown model's controller.
    engine::Animator& shownModel() const;
};
