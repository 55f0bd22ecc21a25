/*
 * Plays blows of a fight in a simulated world and checks what follows: whether the fight ends, how
 * slow motion leads into the win, which hit sounds start, and when the fighter shifts along x. The
 * usual path is to build a PlayerFightScene, run it up to the first turn, tap and deal a blow,
 * then step the world to a chosen moment and read its state. The step lengths are therefore part
 * of the tests: they are picked to land just before or just after an event.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "tests/game/fight/PlayerTestScene.h"

using namespace engine;

namespace {

// The first sound with this name decides the answer, even if a later one shares it. An unknown
// name and a sound without a source both give false, so expecting false does not prove that the
// sound exists.
bool SoundPlaying(const AudioManager& audio, const std::string& name) {
    for (const Sound& sound : audio.sounds)
        if (sound.name == name) return sound.source && sound.source->isPlaying();
    return false;
}

// The fight goes on exactly while the enemy's number stays above 0.
TEST(PlayerWin, FightEndsWhenTheEnemysHealthReachesZero) {
    struct Case {
        float health;
        float blow;
        bool ends;
    };
    // An exact kill (10 - 10 = 0) and an overkill (10 - 25 = -15) both end the fight; 10 - 9 = 1
    // leaves the enemy standing.
    for (const Case& c : {Case{10.0f, 10.0f, true}, Case{10.0f, 25.0f, true}, Case{10.0f, 9.0f, false}}) {
        SCOPED_TRACE("health " + std::to_string(c.health) + ", blow " + std::to_string(c.blow));
        PlayerFightScene level = PlayerFightScene::Build();
        level.BeginFightUntilFirstTurn(c.health);
        ASSERT_TRUE(level.TapAndDeal(c.blow));
        level.world->StepSeconds(1.25f);
        EXPECT_EQ(level.manager->isGameOver, c.ends);
        EXPECT_EQ(level.world->log().Contains("Boom"), c.ends);
        // Any trigger counts, whatever its name, so a beaten enemy must show none at all.
        EXPECT_EQ(level.enemy->anim->log().Count(AnimatorLogKind::Trigger) > 0, !c.ends)
            << "a surviving enemy reacts, a beaten one does not";
        EXPECT_FLOAT_EQ(Time::timeScale(), c.ends ? 0.2f : 1.0f);
    }
}

TEST(PlayerWin, WinEndingInSlowMotionCallsWinTwoSecondsLater) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.BeginFightUntilFirstTurn(10.0f);
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    level.world->StepSeconds(1.25f);  // the girl's blow lands at 1.2 s
    Gamemanager& manager = *level.manager;
    ASSERT_TRUE(manager.isGameOver);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    for (std::size_t i = 0; i < level.barMeter->childCount(); ++i)
        EXPECT_FALSE(level.barMeter->child(i)->activeSelf()) << "the bar's parts go";
    EXPECT_TRUE(manager.FinalCam->activeSelf()) << "the final shake's camera";
    // A source without a clip passes; once a clip is assigned it has to be playing.
    EXPECT_TRUE(manager.GetComponent<AudioSource>()->clip() == nullptr ||
                manager.GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(manager.endCam->activeSelf());

    // 0.2 s at 0.2, 0.2 s at 0.6, 0.5 s at 1: about 1.83 s of real time.
    level.world->StepSeconds(1.0f);
    // The blow landed at 1.2 s and 2.25 s have now been stepped, so 1.05 s have passed since. The
    // first stage takes 0.2 / 0.2 = 1 s, which puts this just inside the 0.6 stage.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.6f);
    level.world->StepSeconds(0.5f);
    // 1.55 s after the blow: the 0.6 stage ended at about 1.33 s, and the last stage runs until
    // about 1.83 s, so the end camera must still be off.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(manager.endCam->activeSelf());
    // Stepping singly stops on the very step that switches the end camera on, so the two seconds
    // checked below are measured from there. The limit of 40 keeps a failure from looping forever.
    for (int i = 0; i < 40 && !manager.endCam->activeSelf(); ++i) level.world->Step();
    ASSERT_TRUE(manager.endCam->activeSelf());
    EXPECT_TRUE(manager.popEffects->activeSelf());
    EXPECT_GT(level.shownModel().log().Count(AnimatorLogKind::Trigger, "dance"), 0);
    EXPECT_FLOAT_EQ(level.brain->defaultBlendTime, 1.0f);
    EXPECT_TRUE(SoundPlaying(*level.audio, "girlwin"));
    EXPECT_FALSE(SoundPlaying(*level.audio, "boywin"));

    EXPECT_TRUE(level.ui->IsInvoking(&InGameUI::win)) << "win waits 2 s";
    // 1.95 s is just short of the wait, and the further 0.1 s brings the total to 2.05 s, just
    // past it.
    level.world->StepSeconds(1.95f);
    EXPECT_TRUE(level.ui->IsInvoking(&InGameUI::win));
    level.world->StepSeconds(0.1f);
    EXPECT_FALSE(level.ui->IsInvoking(&InGameUI::win)) << "win has run";
}

TEST(PlayerWin, TurnStillPassesToTheEnemyAfterTheFinalBlow) {
    PlayerFightScene level = PlayerFightScene::Build({.enemyActs = true});
    level.BeginFightUntilFirstTurn(10.0f);
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    // Long enough for the blow at 1.2 s, the 1.83 s of slow motion and the change of turn, so the
    // untouched 100 below is read with the enemy's turn already begun.
    level.world->StepSeconds(6.0f);
    EXPECT_TRUE(level.manager->isGameOver);
    EXPECT_TRUE(level.enemy->isEnemyTurn);
    EXPECT_TRUE(level.manager->enemyCam->activeSelf());
    EXPECT_FLOAT_EQ(level.ui->ReducedPHealth, 100.0f) << "the enemy does not attack once it is over";
    EXPECT_FALSE(level.fighter->isReadyToTap);
}

TEST(PlayerWin, BoyWinsWithTheBoysSound) {
    PlayerFightScene level = PlayerFightScene::Build({.gender = 1});
    level.BeginFightUntilFirstTurn(10.0f);
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    // The boy's blow has landed by 0.75 s, sooner than the girl's; 1.9 s more outlasts the 1.83 s
    // of slow motion.
    level.world->StepSeconds(0.75f + 1.9f);
    EXPECT_TRUE(level.manager->endCam->activeSelf());
    EXPECT_TRUE(SoundPlaying(*level.audio, "boywin"));
    EXPECT_GT(level.boy->log().Count(AnimatorLogKind::Trigger, "dance"), 0);
}

TEST(PlayerHitSounds, FirstSourceDrawsFromThePoolOfTheFightAndTheOthersPlayJump) {
    struct Case {
        const char* name;
        int gender;
        bool bonus;
        // A pointer to member lets the table name a clip list before any scene exists; it is
        // applied to the scene's own audio manager further down.
        const AudioManager::ClipList AudioManager::*pool;
    };
    // The bonus case keeps gender 0 but expects bonusHit, so the kind of fight takes precedence
    // over the girl's pool.
    for (const Case& c :
         {Case{"girl", 0, false, &AudioManager::girlSounds}, Case{"boy", 1, false, &AudioManager::boySounds},
          Case{"bonus fight", 0, true, &AudioManager::bonusHit}}) {
        SCOPED_TRACE(c.name);
        PlayerFightScene level = PlayerFightScene::Build({.gender = c.gender, .bonusFight = c.bonus});
        // The enemy has to survive the blow of 10, because a final blow starts no hit sounds.
        level.BeginFightUntilFirstTurn();
        ASSERT_TRUE(level.TapAndDeal(10.0f));
        level.world->StepSeconds(c.gender == 0 ? 1.25f : 0.75f);
        // Guards the two indexed accesses below.
        ASSERT_EQ(level.fighter->audioSources.size(), 2u);
        AudioSource& first = *level.fighter->audioSources[0];
        EXPECT_TRUE(first.isPlaying());
        bool fromPool = false;
        for (const auto& clip : (*level.audio).*c.pool) fromPool = fromPool || clip == first.clip();
        EXPECT_TRUE(fromPool);
        EXPECT_TRUE(SoundPlaying(*level.audio, "jump"));
        EXPECT_FALSE(level.fighter->audioSources[1]->isPlaying()) << "the others ask for \"jump\" instead";
    }
}

TEST(PlayerHitSounds, NoneOnTheFinalBlowOrWithoutASoundPlayer) {
    {
        PlayerFightScene level = PlayerFightScene::Build();
        level.BeginFightUntilFirstTurn(10.0f);
        ASSERT_TRUE(level.TapAndDeal(10.0f));
        level.world->StepSeconds(1.25f);
        EXPECT_FALSE(level.fighter->audioSources[0]->isPlaying());
        EXPECT_FALSE(SoundPlaying(*level.audio, "jump"));
    }
    {
        PlayerFightScene level = PlayerFightScene::Build({.withAudioManager = false});
        level.BeginFightUntilFirstTurn();
        ASSERT_TRUE(level.TapAndDeal(10.0f));
        // Long enough for the whole blow to finish, not just to land, so the turn flag can show
        // that the missing audio manager did not stop it halfway.
        level.world->StepSeconds(2.5f);
        EXPECT_FALSE(level.fighter->audioSources[0]->isPlaying());
        EXPECT_FALSE(level.fighter->isplayerTurn) << "the blow runs on without sounds";
    }
}

TEST(PlayerMove, ShiftsOnceAtFiftyAndOnceAtTwenty) {
    struct Case {
        float shown;
        float shift;
    };
    // Both limits are inclusive: 50 and 20 already shift. The expected values are totals from the
    // start position, so 0.25 at 20 includes whatever the limit at 50 contributes.
    for (const Case& c :
         {Case{60.0f, 0.0f}, Case{50.0f, 0.15f}, Case{30.0f, 0.15f}, Case{20.0f, 0.25f}, Case{5.0f, 0.25f}}) {
        SCOPED_TRACE("displayed health " + std::to_string(c.shown));
        PlayerFightScene level = PlayerFightScene::Build();
        level.BeginFight();
        Player& fighter = *level.fighter;
        const float startX = fighter.transform().position().x;
        level.ui->dummyPlayerSlider->SetValue(c.shown);
        fighter.MovePlayer();
        // The second call must add nothing: at 30 the total stays 0.15 instead of growing to 0.30.
        fighter.MovePlayer();
        EXPECT_NEAR(fighter.transform().position().x - startX, c.shift, 1e-5f);
    }
}

TEST(PlayerMove, TestedAtTheEndOfTheFightersOwnBlow) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.BeginFightUntilFirstTurn();
    Player& fighter = *level.fighter;
    const float startX = fighter.transform().position().x;
    // 40 lies between the two limits, so one shift of 0.15 is due and reduce20 must stay false.
    level.ui->dummyPlayerSlider->SetValue(40.0f);
    ASSERT_TRUE(level.TapAndDeal(10.0f));
    // The blow has landed by now but is not over, so the fighter must not have moved; the next 0.2
    // s take it past the end.
    level.world->StepSeconds(2.3f);
    EXPECT_FLOAT_EQ(fighter.transform().position().x, startX);
    level.world->StepSeconds(0.2f);
    EXPECT_NEAR(fighter.transform().position().x - startX, 0.15f, 1e-5f);
    EXPECT_TRUE(fighter.reduce);
    EXPECT_FALSE(fighter.reduce20);
}

}  // namespace
