/*
 * Builds a fight level without the run and plays it for the fighter tests. Build boots the level
 * and gathers the pointers, BeginFight or BeginFightUntilFirstTurn brings the fighter in, and
 * TapAndDeal plays a tap together with the blow. The bar's own stop is removed, so the enemy's
 * health falls by exactly the blow a test asks for.
 */
#include "tests/game/fight/PlayerTestScene.h"

#include <string>

#include "engine/core/SceneAccess.h"
#include "game/fight/BarMeter.h"
#include "game/shell/LevelLinks.h"
#include "tests/support/level/TestLevel.h"

using namespace engine;

namespace {
constexpr float kFightStart = 4.0f;
}  // namespace

PlayerFightScene PlayerFightScene::Build(const PlayerFightSetup& setup) {
    TestLevelSetup kit;
    kit.kind = setup.bonusFight ? LevelKind::bonus : LevelKind::normal;
    kit.gender = setup.gender;
    kit.withRunner = false;
    kit.withAudio = setup.withAudioManager;
    kit.liveEnemy = setup.enemyActs;
    // The tests deal the blows themselves: the bar keeps its object, arrow and number but not
    // its own stop.
    kit.afterBuild = [](Scene& scene) {
        if (GameObject* meter = scene.FindByName("barMeter"))
            if (auto* bar = meter->GetComponent<BarMeter>()) Destroy(bar);
    };
    PlayerFightScene scene;
    scene.world = BootTestLevel(kit);
    scene.TakeLevelPieces();
    scene.audio = level::Sound();
    scene.girl = scene.fighter->femaleplayer.get();
    scene.boy = scene.fighter->malePlayer.get();
    scene.barMeter = scene.fighter->barMeter.get();
    scene.barParent = scene.barMeter ? scene.barMeter->parent() : nullptr;
    scene.arena = scene.fighter->FightingArena.get();
    scene.enemyAnimator = scene.enemy->anim.get();
    scene.crate = scene.enemy->bonusHitObject.get();
    scene.crateAnimator = scene.enemy->bonusAnim.get();
    scene.crateLook = scene.enemy->bonusMesh.get();
    scene.brain = FindObjectOfType<CameraBrain>(true);
    for (const auto& marker : scene.ui->bonusChoice) scene.rewardMarkers.push_back(marker.get());
    return scene;
}

void PlayerFightScene::BeginFight() {
    fighter->player_total_health = 100.0f;  // the runner's hand-over at the finish line
    ui->LoadPlayerHealth();
    world->Step();
}

void PlayerFightScene::BeginFightUntilFirstTurn(float enemyHealth) {
    BeginFight();
    // Both numbers are written after BeginFight, which loads the player's health and would replace
    // an earlier value. The player gets 100 whatever enemyHealth is.
    ui->ReducedEHealth = enemyHealth;
    ui->ReducedPHealth = 100.0f;
    // The extra 0.05 s carries the clock a few frames past the first turn's start.
    world->StepSeconds(kFightStart + 0.05f);
}

void PlayerFightScene::Tap() {
    world->Press(270.0f, 480.0f);
    world->Step();
    world->Release();
}

void PlayerFightScene::DealBlow(float blow) {
    // The held guard keeps further taps out until the attack's routine releases it.
    fighter->isReadyToTap = true;
    ui->ReducedEHealth -= blow;
}

bool PlayerFightScene::TapAndDeal(float blow) {
    // CanTap is asked first, while the state is still the one the tap will meet.
    const bool accepted = fighter->CanTap();
    Tap();
    if (accepted) DealBlow(blow);
    return accepted;
}

Animator& PlayerFightScene::shownModel() const { return *fighter->anim; }
