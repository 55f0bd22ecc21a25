/*
 * Drives BarMeter::stopBar and the bar's enable step in a built level and follows the effects
 * through the fighter, the interface and the sounds. A test usually fixes the arrow with
 * HoldArrowAt, opens the tap with GiveTurn, calls stopBar and then steps the world. The enemy's
 * number, ReducedEHealth, changes inside stopBar, while the health bars, the hiding of the parts
 * and the reaction bubble come later, so the stepped times matter. A stop is accepted while
 * isplayerTurn is true and isReadyToTap is false; accepting it sets isReadyToTap, which therefore
 * marks a blow under way.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "tests/game/fight/BarTestScene.h"

using namespace engine;

TEST(BarMeterStop, SceneStartTakesStrengthStopSoundArrowAndCameraBlend) {
    // Strength 40 differs from the fixture's default of 35, so barvalue can only match if the
    // stored value was read.
    BarTestScene scene = BarTestScene::Build({40.0f, 0, false});
    EXPECT_FLOAT_EQ(scene.bar->barvalue, 40.0f);
    EXPECT_EQ(scene.bar->UI.get(), scene.ui);
    EXPECT_EQ(scene.bar->playerInstance.get(), scene.fighter);
    EXPECT_EQ(scene.bar->pos1.get(), scene.arrow);
    EXPECT_EQ(scene.bar->Stopaudio.get(), scene.stopSound);
    EXPECT_FLOAT_EQ(scene.cameraDriver->defaultBlendTime, 0.7f);
    EXPECT_EQ(BarMeter::instance.get(), scene.bar);
}

// At x 0.1 the arrow is in zone 2. With strength 35 the zone shows 31 (90 % truncated) but deals
// 33, and the stop writes the dealt 33 into the text until the next frame's update puts 31 back.
TEST(BarMeterStop, BlowIsSubtractedAtOnceAndTheSweepStops) {
    BarTestScene scene = BarTestScene::Build();
    scene.world->Step();
    ASSERT_TRUE(scene.bar->anim->isPlaying());
    scene.HoldArrowAt(0.1f);
    scene.bar->anim->Play();  // still sweeping when the tap comes
    // HoldArrowAt stopped the clip and Play started it again, so the position is set once more to
    // make the stop read 0.1 whatever Play did to the arrow.
    scene.arrow->transform.SetLocalPosition({0.1f, 0.0f, 0.0f});
    scene.GiveTurn();

    scene.bar->stopBar();

    EXPECT_FLOAT_EQ(scene.ui->ReducedEHealth, fixtureEnemyHealth - 33.0f);
    EXPECT_EQ(scene.bar->barMetertext->text, "33");
    EXPECT_TRUE(scene.fighter->isReadyToTap);
    EXPECT_TRUE(scene.bar->stop);
    EXPECT_FALSE(scene.bar->anim->isPlaying());
    EXPECT_FALSE(scene.bar->audio->enabled());
    EXPECT_TRUE(scene.stopSound->isPlaying());

    // From the next frame on the number is the zone's again, as for an arrow standing there.
    scene.world->Step();
    EXPECT_EQ(scene.bar->barMetertext->text, "31");
    EXPECT_FLOAT_EQ(scene.ui->ReducedEHealth, fixtureEnemyHealth - 33.0f);
}

// The number falls at once, but both enemy bars wait 1.3 s for gender 0 and 0.7 s for gender 1.
// The checks sit 0.05 s before the delay and 0.1 s after it, then 3 s later, when the bars must
// have settled at 100 - 35 = 65.
TEST(BarMeterStop, EnemyBarDropsAfterTheGendersDelay) {
    struct Case {
        int gender;
        float delay;
    };
    for (const Case c : {Case{0, 1.3f}, Case{1, 0.7f}}) {
        SCOPED_TRACE("gender " + std::to_string(c.gender));
        BarTestScene scene = BarTestScene::Build({35.0f, c.gender, false});
        scene.HoldArrowAt(0.0f);
        scene.GiveTurn();
        scene.bar->stopBar();
        EXPECT_FLOAT_EQ(scene.ui->ReducedEHealth, fixtureEnemyHealth - 35.0f);

        scene.world->StepSeconds(c.delay - 0.05f);
        EXPECT_FLOAT_EQ(scene.ui->dummyEnemySlider->value(), fixtureEnemyHealth) << "not before its delay";
        EXPECT_FLOAT_EQ(scene.ui->enemy_slider->value(), fixtureEnemyHealth);
        scene.world->StepSeconds(0.15f);
        EXPECT_LT(scene.ui->dummyEnemySlider->value(), fixtureEnemyHealth) << "dropping after it";
        scene.world->StepSeconds(3.0f);
        EXPECT_FLOAT_EQ(scene.ui->dummyEnemySlider->value(), fixtureEnemyHealth - 35.0f);
        EXPECT_FLOAT_EQ(scene.ui->enemy_slider->value(), fixtureEnemyHealth - 35.0f);
        EXPECT_FLOAT_EQ(scene.ui->ReducedEHealth, fixtureEnemyHealth - 35.0f) << "subtracted once";
    }
}

// Each case breaks just one of the two conditions for a stop, so a refusal can be pinned to that
// condition.
TEST(BarMeterStop, StopIsIgnoredOutOfTurnOrDuringABlow) {
    struct Case {
        const char* name;
        bool playerTurn;
        bool readyToTap;
    };
    for (const Case c : {Case{"enemy's turn", false, false}, Case{"blow in progress", true, true}}) {
        SCOPED_TRACE(c.name);
        BarTestScene scene = BarTestScene::Build();
        scene.HoldArrowAt(0.0f);
        scene.fighter->isplayerTurn = c.playerTurn;
        scene.fighter->isReadyToTap = c.readyToTap;

        scene.bar->stopBar();
        // Two seconds outlast the longer bar delay of 1.3 s, so a drop that was wrongly scheduled
        // would show up here.
        scene.world->StepSeconds(2.0f);

        EXPECT_FLOAT_EQ(scene.ui->ReducedEHealth, fixtureEnemyHealth);
        EXPECT_FLOAT_EQ(scene.ui->dummyEnemySlider->value(), fixtureEnemyHealth);
        EXPECT_FALSE(scene.bar->stop);
        EXPECT_EQ(scene.fighter->isReadyToTap, c.readyToTap);
        EXPECT_TRUE(scene.bar->audio->enabled());
        EXPECT_FALSE(scene.stopSound->isPlaying());
        EXPECT_FALSE(scene.ui->smile->activeSelf());
    }
}

TEST(BarMeterStop, MissDealsNothingShowsNoSmileyButStillEndsTheTap) {
    BarTestScene scene = BarTestScene::Build();
    // Zones 3 and 4 both exclude 0.2893, so Find returns index 0 although the arrow stands between
    // two scoring zones.
    scene.HoldArrowAt(0.2893f);  // exactly on a bound
    scene.world->Step();
    // Read after a step, so the text already reflects the held arrow and any later change would
    // come from the stop.
    const std::string shownBefore = scene.bar->barMetertext->text;
    scene.GiveTurn();

    scene.bar->stopBar();

    EXPECT_FLOAT_EQ(scene.ui->ReducedEHealth, fixtureEnemyHealth);
    EXPECT_TRUE(scene.fighter->isReadyToTap);
    EXPECT_TRUE(scene.stopSound->isPlaying());
    EXPECT_EQ(scene.bar->barMetertext->text, shownBefore);
    // Looking at every frame catches a bubble that appears only briefly, which a single check at
    // the end would miss.
    for (int i = 0; i < 120; ++i) {
        scene.world->Step();
        ASSERT_FALSE(scene.ui->smile->activeSelf()) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(scene.ui->dummyEnemySlider->value(), fixtureEnemyHealth);
    EXPECT_TRUE(scene.bar->gameObject().child(0)->activeSelf()) << "no smiley, so nothing hides the bar";
}

// The positions cover zones 1 to 5: 0 is zone 1, 0.1 zone 2, -0.2 zone 3, 0.35 and -0.2893 zone 4,
// and 0.45 on either side zone 5, the only sad one.
TEST(BarMeterStop, SmileyIsHappyForGoodZonesSadForTheEndsAndPerfectOnlyInTheMiddle) {
    struct Case {
        float x;
        const char* sprite;
        bool perfect;
    };
    const Case cases[] = {
        {0.0f, happySpriteName, true},   {0.1f, happySpriteName, false},     {-0.2f, happySpriteName, false},
        {0.35f, happySpriteName, false}, {-0.2893f, happySpriteName, false}, {0.45f, sadSpriteName, false},
        {-0.45f, sadSpriteName, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("x " + std::to_string(c.x));
        BarTestScene scene = BarTestScene::Build();
        scene.HoldArrowAt(c.x);
        scene.GiveTurn();
        scene.bar->stopBar();
        // The interface hides the bar's parts 0.7 s after the stop, then shows the bubble.
        scene.world->StepSeconds(0.75f);
        EXPECT_FALSE(scene.arrow->activeSelf());
        scene.world->StepSeconds(0.55f);
        ASSERT_TRUE(scene.ui->smile->activeSelf());
        // rfind with start 0 can match only at the beginning, so this tests the prefix and accepts
        // any ending of the sprite name.
        EXPECT_EQ(scene.ui->smile->child(0)->GetComponent<Image>()->sprite.name.rfind(c.sprite, 0), 0u)
            << scene.ui->smile->child(0)->GetComponent<Image>()->sprite.name;
        EXPECT_EQ(scene.ui->smile->child(1)->activeSelf(), c.perfect);
    }
}

// One scene serves all steps because the kept number depends on the step before: 0.48 lies
// outside, so the 35 from x 0 stays, and 0.6 likewise keeps the 31 from -0.1.
TEST(BarMeterStop, NumberFollowsTheArrowAndKeepsItsValueOutsideEveryZone) {
    struct Step {
        float x;
        const char* shown;
    };
    BarTestScene scene = BarTestScene::Build();
    const Step steps[] = {{0.45f, "17"}, {0.0f, "35"},     {0.48f, "35"}, {-0.1f, "31"},
                          {0.6f, "31"},  {-0.2893f, "24"}, {0.2f, "28"}};
    for (const Step& s : steps) {
        scene.HoldArrowAt(s.x);
        scene.world->Step();
        EXPECT_FLOAT_EQ(scene.bar->pos, s.x);
        EXPECT_EQ(scene.bar->barMetertext->text, s.shown) << "x " << s.x;
    }
}

// The stop beforehand leaves the sound disabled and the parts hidden, so enabling has something to
// restore. The sound comes back in both cases; the parts and the sweep return only while
// isGameOver is false.
TEST(BarMeterStop, EnableShowsThePartsUnlessTheFightIsOver) {
    for (bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "after the fight" : "during the fight");
        BarTestScene scene = BarTestScene::Build();
        GameObject& bar = scene.bar->gameObject();
        scene.HoldArrowAt(0.0f);
        scene.GiveTurn();
        scene.bar->stopBar();
        scene.world->StepSeconds(1.0f);  // the interface has hidden the parts
        ASSERT_FALSE(scene.arrow->activeSelf());

        scene.manager->isGameOver = gameOver;
        bar.SetActive(false);
        bar.SetActive(true);

        EXPECT_TRUE(scene.bar->audio->enabled());
        for (std::size_t i = 0; i < bar.childCount(); ++i)
            EXPECT_EQ(bar.child(i)->activeSelf(), !gameOver) << bar.child(i)->name;
        if (!gameOver) {
            EXPECT_TRUE(scene.bar->anim->isPlaying()) << "a new sweep";
        }
    }
}

TEST(BarMeterStop, EnableClearsTheTapGuardOnlyInABonusFight) {
    for (bool bonus : {false, true}) {
        SCOPED_TRACE(bonus ? "bonus fight" : "ordinary level");
        BarTestScene scene = BarTestScene::Build({35.0f, 0, bonus});
        // Building the scene has already enabled the bar once, so the guard is set afterwards and
        // the bar switched off and on to run the enable step again.
        scene.fighter->isReadyToTap = true;
        scene.bar->gameObject().SetActive(false);
        scene.bar->gameObject().SetActive(true);
        EXPECT_EQ(scene.fighter->isReadyToTap, !bonus);
    }
}
