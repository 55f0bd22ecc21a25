/*
 * Checks the enemy's side of the exchange: when an attack may start, when its blow lands, when the
 * turn goes back, and how the enemy shifts as its displayed health falls. The tests set the turn
 * flags by hand, step the world's clock and then read the animator, the flags and the manager.
 * isReadyToTap is the guard both fighters share: an attack needs it clear, takes it, and clears it
 * one second after the turn went back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/fight/EnemyTestLevel.h"

using namespace engine;

namespace {

// A missing animator reads as not attacking, so it fails an expectation instead of being
// dereferenced.
bool Attacking(const EnemyTestLevel& level) { return level.enemy->anim && level.enemy->anim->GetBool("Attack"); }

// Either trigger counts, so the checks do not depend on which of the two reactions was chosen.
bool PlayerReacted(const EnemyTestLevel& level) {
    return level.fighterAnim->GetTrigger("HitReaction1") || level.fighterAnim->GetTrigger("HitReaction2");
}

}  // namespace

TEST(EnemyTurn, StartsOnlyWhenEveryConditionHolds) {
    struct Case {
        std::string name;
        bool startFighting;
        bool gameOver;
        bool enemyTurn;
        bool readyToTap;
        bool attacks;
    };
    // Only the first row attacks. Each later row changes one condition from it, so a wrong result
    // points straight at that condition.
    const Case cases[] = {
        {"the enemy's turn with the guard free", true, false, true, false, true},
        {"before the fight starts", false, false, true, false, false},
        {"after the fight is over", true, true, true, false, false},
        {"during the player's turn", true, false, false, false, false},
        {"while a blow exchange holds the guard", true, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyTestLevel level = EnemyTestLevel::Build();
        level.manager->startFighting = c.startFighting;
        level.manager->isGameOver = c.gameOver;
        level.enemy->isEnemyTurn = c.enemyTurn;
        level.fighter->isReadyToTap = c.readyToTap;
        level.world->Step();
        EXPECT_EQ(Attacking(level), c.attacks);
        // An attack takes the guard in the frame it starts, and without an attack the guard keeps
        // its value: the last row begins with it held and must end with it held.
        EXPECT_EQ(level.fighter->isReadyToTap, c.attacks || c.readyToTap);
    }
}

// The player's blow keeps the guard for 1 s after it handed the turn over; the enemy attacks in
// the frame the guard is released, and only once per turn.
TEST(EnemyTurn, AttacksWhenThePlayersBlowReleasesTheGuard) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    level.GiveEnemyTheTurn();
    // GiveEnemyTheTurn clears the guard, so it is set again only after that call.
    level.fighter->isReadyToTap = true;
    level.world->StepSeconds(1.0f);
    EXPECT_FALSE(Attacking(level));
    level.fighter->isReadyToTap = false;
    level.world->Step();
    EXPECT_TRUE(Attacking(level));
    EXPECT_TRUE(level.fighter->isReadyToTap);
    const int attacks = static_cast<int>(level.enemy->anim->log().Count(AnimatorLogKind::Bool, "Attack"));
    // Half a second ends before the 1 s at which the girl's Attack drops, so the logged count
    // should not move at all.
    level.world->StepSeconds(0.5f);
    EXPECT_EQ(static_cast<int>(level.enemy->anim->log().Count(AnimatorLogKind::Bool, "Attack")), attacks)
        << "no second attack";
}

// The fighter's own blow: it hands the turn over 2.4 s after the tap and keeps the guard one
// second longer, so the enemy's attack begins 1 s into its turn.
TEST(EnemyTurn, FirstAttackBeginsOneSecondAfterThePlayersBlowHandsOver) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    // The fight phase shows the fighter; its opening delay is not what this test is about.
    level.fighter->gameObject().SetActive(true);
    // This frame runs the fighter's scene start. StopAllRoutines has to come after it, since it
    // can only cancel an opening delay that is already running.
    level.world->Step();
    level.fighter->StopAllRoutines();
    level.manager->startFighting = true;
    // Both sides get far more health than one blow takes, so the turn passes on instead of the
    // fight ending.
    level.ui->ReducedEHealth = 500.0f;
    level.ui->ReducedPHealth = 500.0f;
    level.fighter->turn = true;  // the player's turn is the one running
    level.fighter->isplayerTurn = true;
    level.fighter->isReadyToTap = true;  // as the bar's stop leaves it
    level.fighter->StartRoutine(level.fighter->Attack());

    // The steps bracket both moments: 2.35 s and 2.45 s lie around the hand-over at 2.4 s, then
    // 3.35 s and 3.45 s lie around the guard's release at 3.4 s.
    level.world->StepSeconds(2.35f);
    EXPECT_FALSE(level.enemy->isEnemyTurn);
    level.world->StepSeconds(0.1f);
    ASSERT_TRUE(level.enemy->isEnemyTurn) << "the blow handed the turn over";
    level.world->StepSeconds(0.9f);
    EXPECT_FALSE(Attacking(level));
    level.world->StepSeconds(0.1f);
    EXPECT_TRUE(Attacking(level)) << "the enemy attacks 1 s into its turn";
}

TEST(EnemyTurn, AttackTimelineOfEachGender) {
    struct Case {
        int gender;
        float land;      // blow lands, particle plays, Attack drops
        float handBack;  // the turn goes back to the player
        float release;   // the player may tap again
    };
    // The genders differ only in when the blow lands. From there both take 1.2 s to hand the turn
    // back (2.2 - 1.0 and 1.7 - 0.5) and 1 s more to release the guard.
    for (const Case c : {Case{0, 1.0f, 2.2f, 3.2f}, Case{1, 0.5f, 1.7f, 2.7f}}) {
        SCOPED_TRACE("gender " + std::to_string(c.gender));
        EnemyTestLevel level = EnemyTestLevel::Build({{{PrefKeys::genders, c.gender}}});
        level.ui->ReducedPHealth = 500.0f;
        level.GiveEnemyTheTurn();
        level.world->Step();
        ASSERT_TRUE(Attacking(level));
        ParticleEffect& sparks = *level.enemy->hitParticleSystem;
        if (c.gender == 1) {
            const int hitno = level.enemy->anim->GetInteger("hitno");
            EXPECT_GE(hitno, 0);
            EXPECT_LE(hitno, 8);
        } else {
            EXPECT_FALSE(level.enemy->anim->HasParameter("hitno"));
        }

        // Each event is checked 0.05 s before and after its time. For gender 0 the checks fall at
        // 0.95 and 1.05 s, at 2.15 and 2.25 s, and at 3.15 and 3.25 s after the attack began.
        level.world->StepSeconds(c.land - 0.05f);
        EXPECT_TRUE(Attacking(level));
        EXPECT_FALSE(PlayerReacted(level));
        EXPECT_EQ(sparks.playCount(), 0);
        level.world->StepSeconds(0.1f);
        EXPECT_FALSE(Attacking(level));
        EXPECT_TRUE(PlayerReacted(level));
        EXPECT_EQ(sparks.playCount(), 1);

        level.world->StepSeconds(c.handBack - c.land - 0.1f);
        EXPECT_TRUE(level.enemy->isEnemyTurn);
        level.world->StepSeconds(0.1f);
        EXPECT_FALSE(level.enemy->isEnemyTurn) << "the turn went back to the player";
        EXPECT_TRUE(level.fighter->isplayerTurn);
        // The turn is already the player's, but the guard is still held, so the player may not tap
        // yet.
        EXPECT_TRUE(level.fighter->isReadyToTap);

        level.world->StepSeconds(c.release - c.handBack - 0.1f);
        EXPECT_TRUE(level.fighter->isReadyToTap);
        level.world->StepSeconds(0.1f);
        EXPECT_FALSE(level.fighter->isReadyToTap);
        EXPECT_FALSE(level.manager->isGameOver);
    }
}

TEST(EnemyTurn, SurvivedBlowVoicesTheHitAndShiftsTheEnemyOnce) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    level.ui->ReducedPHealth = 500.0f;
    // 40 is below the first mark at 50 but above the second at 20, so just the 0.25 shift is due.
    level.ui->dummyEnemySlider->SetValue(40.0f);
    // The position is kept as a value, so it still holds the starting point after the enemy has
    // moved.
    const glm::vec3 start = level.enemy->transform().position();
    level.GiveEnemyTheTurn();
    level.world->StepSeconds(1.1f);
    ASSERT_EQ(level.enemy->audioSources.size(), 2u);
    AudioSource& voice = *level.enemy->audioSources[0];
    EXPECT_TRUE(voice.isPlaying());
    ASSERT_TRUE(voice.clip());
    const auto& girlSounds = AudioManager::instance->girlSounds;
    // The clip may be any of the girl's sounds, so membership in the list is tested rather than
    // one fixed clip.
    EXPECT_NE(std::find(girlSounds.begin(), girlSounds.end(), voice.clip()), girlSounds.end());
    EXPECT_FLOAT_EQ(level.enemy->enemyDummySliderHealth, 40.0f);
    EXPECT_NEAR(level.enemy->transform().position().x, start.x - 0.25f, 1e-5f);
}

TEST(EnemyTurn, CheckValueShiftsOncePerMark) {
    struct Step {
        float displayed;
        float totalShift;
    };
    // 80 shifts nothing, 50 shifts by 0.25 and 20 adds 0.2, which makes 0.45; both marks count
    // when met exactly. 45 and 5 repeat no shift, and going back up to 60 undoes none.
    const Step steps[] = {{80, 0}, {50, -0.25f}, {45, -0.25f}, {20, -0.45f}, {5, -0.45f}, {60, -0.45f}};
    // One level serves all the steps, because what matters is what CheckValue remembers from the
    // steps before.
    EnemyTestLevel level = EnemyTestLevel::Build();
    const float startX = level.enemy->transform().position().x;
    for (const Step& s : steps) {
        SCOPED_TRACE("displayed " + std::to_string(s.displayed));
        level.ui->dummyEnemySlider->SetValue(s.displayed);
        level.enemy->CheckValue();
        EXPECT_NEAR(level.enemy->transform().position().x - startX, s.totalShift, 1e-5f);
    }
    EXPECT_TRUE(level.enemy->reduce);
    EXPECT_TRUE(level.enemy->reduce20);
}

TEST(EnemyTurn, BothMarksAtOnceShiftTogether) {
    EnemyTestLevel level = EnemyTestLevel::Build();
    const float startX = level.enemy->transform().position().x;
    level.ui->dummyEnemySlider->SetValue(10.0f);
    level.enemy->CheckValue();
    // 10 is past both marks, so the total is 0.25 + 0.2 = 0.45, and calling again with the same
    // value adds nothing to it.
    level.enemy->CheckValue();
    EXPECT_NEAR(level.enemy->transform().position().x - startX, -0.45f, 1e-5f);
}

TEST(EnemyTurn, HealthAboveZeroKeepsTheFightGoing) {
    // 0.5 shows that a fraction of a point still counts as alive; the fight is not ended by
    // rounding down.
    for (float health : {0.5f, 1.0f, 40.0f}) {
        SCOPED_TRACE("health " + std::to_string(health));
        EnemyTestLevel level = EnemyTestLevel::Build();
        level.ui->ReducedPHealth = health;
        // The reaction is started directly, without the attack that subtracts the blow, so it
        // judges exactly the health set above. The 1.1 s lead just past the landing at 1 s.
        level.enemy->StartRoutine(level.enemy->HitReaction());
        level.world->StepSeconds(1.1f);
        EXPECT_FALSE(level.manager->isGameOver);
        EXPECT_TRUE(PlayerReacted(level));
        EXPECT_FALSE(level.world->log().Contains("Boom"));
    }
}
