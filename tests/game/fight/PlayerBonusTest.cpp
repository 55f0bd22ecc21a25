/*
 * Plays bonus fights, in which the player strikes an object and the enemy gets no turn, and checks
 * both endings. A blow that leaves health counts as a hit and reveals a marker. The third such hit
 * leads to the defeat and the fail screen, while a blow that uses up the health leads to slow
 * motion, the end camera and the win. BonusRun builds the level, deals the blows and looks for an
 * enemy turn after every frame it steps.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/fight/PlayerTestScene.h"

using namespace engine;

namespace {

// Revealed markers stay shown, so the count adds up over a fight: one surviving hit and then the
// breaking blow make 2.
int ChoicesShown(const PlayerFightScene& level) {
    int shown = 0;
    for (const GameObject* marker : level.rewardMarkers)
        if (marker->activeSelf()) ++shown;
    return shown;
}

// Plays blows of `blow` until the turn comes back, watching the enemy never get one.
struct BonusRun {
    PlayerFightScene level;
    bool enemyHadATurn = false;

    explicit BonusRun(float health) : level(PlayerFightScene::Build({.bonusFight = true, .enemyActs = true})) {
        level.BeginFightUntilFirstTurn(health);
    }
    void Steps(float seconds) {
        // Seconds become whole frames at 60 per second, and adding 0.5 rounds to the nearest: 3.45
        // s gives 207 frames, where cutting off the fraction could lose one to float error. The
        // flag is read after each frame, so a turn that comes and goes within the span is still
        // noticed.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            level.world->Step();
            enemyHadATurn = enemyHadATurn || level.enemy->isEnemyTurn;
        }
    }
    bool Blow(float blow) {
        const bool accepted = level.TapAndDeal(blow);
        // This runs just past the 2.4 s of the blow and the 1 s the guard is held after it, so the
        // next tap can be accepted.
        Steps(3.45f);
        return accepted;
    }
};

TEST(PlayerBonus, TwoSurvivingHitsGoOnAndTheThirdFails) {
    BonusRun run(100.0f);
    PlayerFightScene& level = run.level;
    Player& fighter = *level.fighter;

    for (int hit = 1; hit <= 2; ++hit) {
        SCOPED_TRACE("hit " + std::to_string(hit));
        ASSERT_TRUE(run.Blow(10.0f));
        EXPECT_EQ(fighter.bonusHitCount, hit);
        EXPECT_EQ(level.crateAnimator->log().Count(AnimatorLogKind::Trigger, "hit"), hit);
        EXPECT_EQ(ChoicesShown(level), hit) << "each hit reveals a reward marker";
        EXPECT_TRUE(fighter.isplayerTurn) << "the turn stays with the player";
        EXPECT_FALSE(level.ui->levelFailPanel->activeSelf());
    }

    // The third blow is dealt without Blow, so that moments inside it can be checked. The stops
    // fall at 2.35 and 2.45 s around the defeat at 2.4 s, then at 2.8 and 3.0 s around the fail
    // screen at 2.9 s.
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    run.Steps(2.35f);
    EXPECT_EQ(fighter.bonusHitCount, 3);
    EXPECT_EQ(level.shownModel().log().Count(AnimatorLogKind::Trigger, "defeat"), 0);
    run.Steps(0.1f);  // 2.4 s: the defeat
    EXPECT_EQ(level.shownModel().log().Count(AnimatorLogKind::Trigger, "defeat"), 1);
    run.Steps(0.35f);
    EXPECT_FALSE(level.ui->levelFailPanel->activeSelf()) << "the fail screen waits 0.5 s";
    run.Steps(0.2f);
    EXPECT_TRUE(level.ui->levelFailPanel->activeSelf());
    // A failed bonus fight does not set isGameOver, so code that watches this flag will not notice
    // this ending.
    EXPECT_FALSE(level.manager->isGameOver);
    EXPECT_FALSE(level.ui->IsInvoking(&InGameUI::win));

    EXPECT_FALSE(run.enemyHadATurn);
    EXPECT_FLOAT_EQ(level.ui->ReducedPHealth, 100.0f);
    EXPECT_FALSE(level.manager->enemyCam->activeSelf()) << "the camera choice is left alone";
}

TEST(PlayerBonus, BreakingTheObjectWinsInSlowMotion) {
    BonusRun run(15.0f);
    PlayerFightScene& level = run.level;
    Player& fighter = *level.fighter;
    ASSERT_TRUE(run.Blow(10.0f));
    EXPECT_EQ(fighter.bonusHitCount, 1);

    // The first blow left 15 - 10 = 5, so this one uses up the rest and breaks the object.
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    run.Steps(1.25f);
    EXPECT_TRUE(fighter.isBonusWin);
    EXPECT_EQ(fighter.bonusHitCount, 1) << "the breaking blow is no hit";
    EXPECT_EQ(ChoicesShown(level), 2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    EXPECT_FALSE(level.crateLook->enabled()) << "the intact look goes";
    for (std::size_t i = 0; i < level.crate->childCount(); ++i) {
        GameObject& piece = *level.crate->child(i);
        EXPECT_TRUE(piece.activeSelf());
        EXPECT_FALSE(piece.GetComponent<Rigidbody>()->isKinematic()) << "the pieces fall apart";
    }
    const Sound* explosion = nullptr;
    for (const Sound& sound : level.audio->sounds)
        if (sound.name == "ExplosionWood") explosion = &sound;
    ASSERT_NE(explosion, nullptr);
    EXPECT_TRUE(explosion->source->isPlaying());
    // The guard taken by the breaking blow is still held, and isBonusWin refuses taps on its own
    // as well.
    EXPECT_TRUE(fighter.isReadyToTap);
    EXPECT_FALSE(level.TapAndDeal(10.0f)) << "no taps once broken";

    // 0.3 s at 0.2 (1.5 s), then 0.5 s at 1.
    run.Steps(1.45f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(level.manager->endCam->activeSelf());
    run.Steps(0.55f);
    EXPECT_TRUE(level.manager->endCam->activeSelf());
    EXPECT_TRUE(level.manager->popEffects->activeSelf());
    EXPECT_GT(level.shownModel().log().Count(AnimatorLogKind::Trigger, "dance"), 0);
    EXPECT_FLOAT_EQ(level.brain->defaultBlendTime, 1.0f);
    EXPECT_TRUE(level.ui->IsInvoking(&InGameUI::win));
    run.Steps(2.1f);
    EXPECT_FALSE(level.ui->IsInvoking(&InGameUI::win)) << "win has run";
    EXPECT_FALSE(level.ui->levelFailPanel->activeSelf());
    EXPECT_EQ(level.shownModel().log().Count(AnimatorLogKind::Trigger, "defeat"), 0);
    EXPECT_FALSE(run.enemyHadATurn);
}

TEST(PlayerBonus, SecondBreakReportIsIgnored) {
    PlayerFightScene level = PlayerFightScene::Build({.bonusFight = true});
    level.BeginFight();
    level.fighter->BonusEndMethod();
    // If this call started the ending again, a second marker would show at once and a second dance
    // would follow.
    level.fighter->BonusEndMethod();
    EXPECT_EQ(ChoicesShown(level), 1);
    // The slow part of 0.3 s at a scale of 0.2 takes 1.5 s of frames. The 0.5 s wait at full speed
    // follows, with 0.05 s to spare.
    level.world->StepSeconds(1.5f + 0.55f);
    EXPECT_TRUE(level.manager->endCam->activeSelf());
    EXPECT_EQ(level.shownModel().log().Count(AnimatorLogKind::Trigger, "dance"), 1) << "one ending only";
}

TEST(PlayerBonus, BonusFightShowsTheStoredGendersCharacter) {
    for (const int gender : {0, 1}) {
        SCOPED_TRACE("gender " + std::to_string(gender));
        PlayerFightScene level = PlayerFightScene::Build({.gender = gender, .bonusFight = true});
        // BeginFight is not called here, because in a bonus fight the fighter is already shown
        // once the level is built.
        EXPECT_TRUE(level.fighter->gameObject().activeSelf());
        ASSERT_TRUE(Charactermanager::Instance);
        EXPECT_EQ(Charactermanager::Instance->isMale, gender == 1);
        EXPECT_EQ(level.fighter->anim.get(), gender == 1 ? level.boy : level.girl);
    }
}

}  // namespace
