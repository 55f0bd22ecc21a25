#pragma once
#include <memory>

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
#include "tests/support/TestWorld.h"

// Settings of a hand-built fight for the fighter tests.
struct PlayerFightSetup {
    int gender = 0;
    bool bonusFight = false;
    // Whether the enemy takes its turns; off, the enemy is only a target.
    bool enemyActs = false;
    bool withAudioManager = true;
};

// A small fight: the interface's bars and fail screen, the level manager with its cameras, a
// fighter with both models, the hit effect and two hit sources, a bar object (arrow and number,
// without the bar's own behaviour, so the tests deal the blows), an enemy with a breakable crate,
// the character switch and the sound player.
struct PlayerFightScene {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;
    Gamemanager* manager = nullptr;
    Player* fighter = nullptr;
    Enemy* enemy = nullptr;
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
