/*
 * Checks how a blow moves the health bars. Each side has a main bar that springs to the new health
 * and a dummy bar that glides there in one second, and both must rest on the same target. The
 * tests step the clock to points before and after each animation's end, so they depend on the
 * durations as much as on the values. The fight bars have a minimum below zero, so a target under
 * empty would be visible here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/game/ui/LevelUiScene.h"

using namespace engine;

namespace {

struct BlowCase {
    std::string name;
    bool onPlayer;
    float health;  // bar value before the blow
    float damage;
    // Health less damage, but not below 0: 100 - 150 gives 0.
    float target;
    float mainSeconds;  // how long the springing main bar takes
};

}  // namespace

// Only a player's blow that leaves health over takes the main bar 2 s; a blow that empties the
// player's bar, and every blow on the enemy, takes 1 s.
TEST(InGameUIHealthBars, BarsDropToTheTargetInTheirTime) {
    const BlowCase cases[] = {
        {"exact blow empties the player's bar in 1 s", true, 100, 100, 0, 1},
        {"smaller blow takes the player's bar 2 s", true, 100, 30, 70, 2},
        {"larger blow stops the player's bar at 0", true, 100, 150, 0, 1},
        {"exact blow on a part-full player's bar", true, 40, 40, 0, 1},
        {"smaller blow takes the enemy's bar 1 s", false, 100, 30, 70, 1},
        {"larger blow stops the enemy's bar at 0", false, 100, 130, 0, 1},
    };
    for (const BlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUiScene level = LevelUiScene::Build();
        InGameUI& ui = *level.ui;
        Slider& mainBar = c.onPlayer ? *ui.player_slider : *ui.enemy_slider;
        Slider& dummyBar = c.onPlayer ? *ui.dummyPlayerSlider : *ui.dummyEnemySlider;
        // Both bars start level, so one target and one upper bound serve for both.
        mainBar.SetValue(c.health);
        dummyBar.SetValue(c.health);

        if (c.onPlayer)
            ui.PlayerHealthDecreament(c.damage);
        else
            ui.EnemyHealthDecreament(c.damage);

        // The dummy bar glides there in 1 s whatever the blow.
        level.world->StepSeconds(0.5f);
        EXPECT_GT(dummyBar.value(), c.target);
        EXPECT_LT(dummyBar.value(), c.health);
        level.world->StepSeconds(0.5f);
        // One extra frame, so that rounding in the summed frame times cannot leave the glide just
        // short of its end.
        level.world->Step();
        EXPECT_FLOAT_EQ(dummyBar.value(), c.target);

        // The spring is still moving a quarter second before its end and rests on the target after it.
        if (c.mainSeconds > 1.0f) {
            // About 1 s has passed, so a 2 s spring is now at 1.75 s. The distance is taken
            // without sign because a spring may be on either side of its target.
            level.world->StepSeconds(c.mainSeconds - 1.25f);
            EXPECT_GT(std::fabs(mainBar.value() - c.target), 1e-3f);
        }
        level.world->StepSeconds(0.25f);
        EXPECT_FLOAT_EQ(mainBar.value(), c.target);
        level.world->StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(mainBar.value(), c.target) << "one play only, no way back";
        EXPECT_GE(mainBar.value(), 0.0f);
    }
}

// Covers the 1 s springs, which the table above checks only after they have ended. The player's
// blow of 100 empties the bar and the enemy's 30 leaves 70, so both take the short time.
TEST(InGameUIHealthBars, OneSecondBarIsStillSpringingJustBeforeItsEnd) {
    for (bool onPlayer : {true, false}) {
        SCOPED_TRACE(onPlayer ? "player" : "enemy");
        LevelUiScene level = LevelUiScene::Build();
        Slider& mainBar = onPlayer ? *level.ui->player_slider : *level.ui->enemy_slider;
        mainBar.SetValue(100.0f);
        if (onPlayer)
            level.ui->PlayerHealthDecreament(100.0f);
        else
            level.ui->EnemyHealthDecreament(30.0f);
        const float target = onPlayer ? 0.0f : 70.0f;
        level.world->StepSeconds(0.75f);
        EXPECT_GT(std::fabs(mainBar.value() - target), 1e-3f);
        level.world->StepSeconds(0.25f);
        level.world->Step();
        EXPECT_FLOAT_EQ(mainBar.value(), target) << "done after 1 s, not 2 s";
    }
}

// The blast goes on within the call itself, before any frame, and the checks at 0.9 s and 1.1 s
// bracket its end.
TEST(InGameUIHealthBars, EveryDropFlashesTheStarBlastForOneSecond) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->player_slider->SetValue(100.0f);
    GameObject& blast = *level.manager->starBlast;
    EXPECT_FALSE(blast.activeSelf());
    level.ui->PlayerHealthDecreament(10.0f);
    EXPECT_TRUE(blast.activeSelf());
    level.world->StepSeconds(0.9f);
    EXPECT_TRUE(blast.activeSelf());
    level.world->StepSeconds(0.2f);
    EXPECT_FALSE(blast.activeSelf());
}

// The calls animate the bars only. ReducedPHealth and ReducedEHealth must still hold the full 100
// after 2.5 s, which outlasts even the player's 2 s spring; subtracting here as well would count a
// blow twice.
TEST(InGameUIHealthBars, DropsLeaveTheFightTotalsToTheFighters) {
    LevelUiScene level = LevelUiScene::Build();
    level.ui->player_slider->SetValue(100.0f);
    level.ui->enemy_slider->SetValue(100.0f);
    level.ui->PlayerHealthDecreament(40.0f);
    level.ui->EnemyHealthDecreament(40.0f);
    level.world->StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(level.ui->ReducedPHealth, 100.0f);
    EXPECT_FLOAT_EQ(level.ui->ReducedEHealth, 100.0f);
}
