#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/fight/EnemyTestLevel.h"

using namespace engine;

namespace {

// Sets the player's health to exactly the blow the enemy's next turn will draw.
void HealthEqualToTheNextBlow(EnemyTestLevel& level, std::uint64_t seed) {
    Random::InitState(seed);
    const int a = Random::Range(1, 7);
    Random::InitState(seed);
    level.ui->ReducedPHealth = Enemy::BlowFor(a, level.enemy->reduceHealth, level.ui->levelPrefNo);
}

}  // namespace

TEST(EnemyLoseEnding, BlowToExactlyZeroEndsTheFightOnTheEnemysSide) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    HealthEqualToTheNextBlow(level, 7);
    level.GiveEnemyTheTurn();
    level.world->Step();
    const float playerBarBefore = level.ui->player_slider->value();

    // Girl: the blow is subtracted at 0.9 s and lands at 1 s.
    level.world->StepSeconds(0.95f);
    ASSERT_FLOAT_EQ(level.ui->ReducedPHealth, 0.0f);
    EXPECT_FALSE(level.manager->isGameOver);
    level.world->StepSeconds(0.1f);
    EXPECT_TRUE(level.manager->isGameOver);
    EXPECT_TRUE(level.world->log().Contains("Boom"));
    EXPECT_FALSE(level.fighterAnim->GetTrigger("HitReaction1") || level.fighterAnim->GetTrigger("HitReaction2"));

    // The ending's first step: bar parts hidden, fighter thrown, final sound, slow motion.
    for (std::size_t i = 0; i < level.barMeter->childCount(); ++i) EXPECT_FALSE(level.barMeter->child(i)->activeSelf());
    EXPECT_FALSE(level.fighterAnim->enabled()) << "the fighter's ragdoll took over";
    EXPECT_TRUE(level.finalSound->isPlaying());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);

    // Beyond the blow, the player's bar drops a further 40 (or to 0).
    level.world->StepSeconds(3.0f);
    EXPECT_LE(level.ui->player_slider->value(), playerBarBefore - 40.0f);
    EXPECT_GE(level.ui->player_slider->value(), 0.0f);
}

TEST(EnemyLoseEnding, SlowMotionStepsThenDanceAndLoseAfterTwoSeconds) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    level.ui->ReducedPHealth = 0.0f;
    level.manager->startFighting = true;
    level.enemy->StartRoutine(level.enemy->HitReaction());
    level.world->StepSeconds(1.0f);
    level.world->Step();
    ASSERT_TRUE(level.manager->isGameOver);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);

    // Waits are game time: 0.2 s at 0.2 (1 s of frames), then 0.2 s at 0.6, then 0.5 s at 1.
    level.world->StepSeconds(0.2f / 0.2f);
    level.world->Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
    level.world->StepSeconds(0.2f / 0.6f);
    level.world->Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    level.world->StepSeconds(0.4f);
    EXPECT_FALSE(level.manager->endCam_Enemy->activeSelf());
    EXPECT_FALSE(level.ui->IsInvoking(&InGameUI::lose));
    level.world->StepSeconds(0.1f);
    level.world->Step();
    ASSERT_TRUE(level.manager->endCam_Enemy->activeSelf());
    EXPECT_TRUE(level.manager->popEffects->activeSelf());
    EXPECT_EQ(level.enemy->anim->log().Count(AnimatorLogKind::Trigger, "dance"), 1);
    EXPECT_FLOAT_EQ(level.brain->defaultBlendTime, 1.0f);

    EXPECT_TRUE(level.ui->IsInvoking(&InGameUI::lose));
    level.world->StepSeconds(1.8f);
    EXPECT_TRUE(level.ui->IsInvoking(&InGameUI::lose));
    level.world->StepSeconds(0.2f);
    EXPECT_FALSE(level.ui->IsInvoking(&InGameUI::lose)) << "lose ran 2 s after the dance";
}

TEST(EnemyLoseEnding, NoFurtherAttackOnceTheFightIsOver) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    level.ui->ReducedPHealth = 1.0f;  // every blow of the table ends it
    level.GiveEnemyTheTurn();
    level.world->StepSeconds(5.0f);
    ASSERT_TRUE(level.manager->isGameOver);
    // The attack still hands the turn back, but the guard stays with nobody: no new attack.
    level.enemy->isEnemyTurn = true;
    const int attacks = level.enemy->anim->log().Count(AnimatorLogKind::Bool, "Attack");
    level.world->StepSeconds(1.0f);
    EXPECT_EQ(level.enemy->anim->log().Count(AnimatorLogKind::Bool, "Attack"), attacks);
}
