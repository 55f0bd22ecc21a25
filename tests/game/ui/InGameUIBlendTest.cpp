/*
 * Checks how the fight bars drive blend shape 0 of the two fighters' bodies, and when the
 * first-level hint goes away. Each shape case builds a fresh level from a stored gender and
 * health, moves the sliders, steps one frame and reads the weight back. The stored values go in
 * before the build because the level reads them while it is created, whereas the next frame picks
 * up the slider values. Bodies keep weight 0 until the manager's startFighting flag is on, so the
 * shape cases turn it on first.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/shell/PrefKeys.h"
#include "tests/game/ui/LevelUiScene.h"

using namespace engine;

namespace {

// A level in the fight phase with the bars set by hand.
LevelUiScene FightingLevel(LevelUiSetup setup) {
    LevelUiScene level = LevelUiScene::Build(setup);
    level.manager->startFighting = true;
    // The build leaves the run display with a maximum of 100, and a slider clamps its value to its
    // range. Without the wider limit, a case with display 180 would really run with 100.
    level.ui->healthShowSlider->SetMaxValue(300.0f);
    level.ui->player_slider->SetMaxValue(300.0f);
    level.ui->enemy_slider->SetMaxValue(300.0f);
    return level;
}

struct PlayerShapeCase {
    std::string name;
    int gender;
    bool bonusFight;
    int storedHealth;
    int storedExtraHealth;
    float bar;      // player_slider value
    float display;  // healthShowSlider value
    float expectedWeight;
};

}  // namespace

// The display picks the formula. With health 115 and extra 13, M is 102; display 110 is above it,
// so bar 60 gives 102 x 60 / 110, about 55.6. A boy with health 200 has M 165: bar 150 at display
// 180 scales to 137.5 and is cut to 70.
TEST(InGameUIBlend, PlayerBodyShapeFollowsTheBar) {
    const PlayerShapeCase cases[] = {
        // Girl: M = health - extra.
        {"girl, display not above M: the bar itself", 0, false, 100, 0, 50, 100, 50},
        {"girl, display above M: scaled", 0, false, 115, 13, 60, 110, 102.0f * 60 / 110},
        {"girl, bonus fight: M", 0, true, 100, 0, 10, 10, 100},
        // Boy: M = health - extra - 35.
        {"boy, display above M: scaled", 1, false, 100, 0, 80, 100, 52},
        {"boy, display above M: scaled, capped at 70", 1, false, 200, 0, 150, 180, 70},
        {"boy, display not above M, bar 100: bar - 35", 1, false, 200, 0, 100, 100, 65},
        {"boy, display not above M, bar 120: capped at 70", 1, false, 200, 0, 120, 100, 70},
        {"boy, display not above M, bar exactly 65", 1, false, 200, 0, 65, 100, 30},
        {"boy, display not above M, bar below 65: no fat", 1, false, 200, 0, 64, 100, 0},
        {"boy, bonus fight: M - 35", 1, true, 100, 0, 10, 10, 30},
        {"boy, bonus fight: M - 35 capped at 70", 1, true, 200, 0, 10, 10, 70},
    };
    for (const PlayerShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUiScene level = FightingLevel({.storedInts = {{PrefKeys::genders, c.gender},
                                                           {PrefKeys::playerhealth, c.storedHealth},
                                                           {PrefKeys::extraplayerhealth, c.storedExtraHealth}},
                                            .bonusFight = c.bonusFight});
        level.ui->player_slider->SetValue(c.bar);
        level.ui->healthShowSlider->SetValue(c.display);
        level.world->Step();
        EXPECT_FLOAT_EQ(level.fighterBody->GetBlendShapeWeight(0), c.expectedWeight);
    }
}

// The weight is M x bar / stored health, with M as for the player, and the boy's cap comes last. A
// boy with health 300 has M 265, so bar 60 gives 265 x 60 / 300 = 53; capping M first would give
// 14.
TEST(InGameUIBlend, EnemyBodyShapeFollowsTheBarWithTheBoysCap) {
    struct Case {
        std::string name;
        int gender;
        int storedHealth;
        int storedExtraHealth;
        float bar;
        float expectedWeight;
    };
    const Case cases[] = {
        {"girl, half health", 0, 100, 0, 50, 50},
        {"girl, full health after growth", 0, 115, 13, 115, 102},
        {"girl, no cap", 0, 300, 0, 300, 300},
        {"boy, full health", 1, 100, 0, 100, 65},
        {"boy, capped at 70", 1, 300, 0, 300, 70},
        {"boy, scaled above the cap", 1, 300, 0, 150, 70},
        {"boy, scaled below the cap", 1, 300, 0, 60, 53},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUiScene level = FightingLevel({.storedInts = {{PrefKeys::genders, c.gender},
                                                           {PrefKeys::enemyhealth, c.storedHealth},
                                                           {PrefKeys::extraenemyhealth, c.storedExtraHealth}}});
        level.ui->enemy_slider->SetValue(c.bar);
        level.world->Step();
        EXPECT_FLOAT_EQ(level.enemyBody->GetBlendShapeWeight(0), c.expectedWeight);
    }
}

TEST(InGameUIBlend, NothingIsShapedDuringTheRun) {
    LevelUiScene level = LevelUiScene::Build();
    const std::string shownBefore = level.ui->player_health->text;
    // The bars are moved so that a frame which did apply them would leave weights above 0.
    level.ui->player_slider->SetValue(50.0f);
    level.ui->enemy_slider->SetValue(50.0f);
    level.ui->dummyPlayerSlider->SetValue(50.0f);
    level.world->Step();
    EXPECT_FLOAT_EQ(level.fighterBody->GetBlendShapeWeight(0), 0.0f);
    EXPECT_FLOAT_EQ(level.enemyBody->GetBlendShapeWeight(0), 0.0f);
    EXPECT_EQ(level.ui->player_health->text, shownBefore);
}

TEST(InGameUIBlend, FirstLevelHintStaysUntilTheFirstTapOfTheFight) {
    LevelUiScene level = LevelUiScene::Build();
    TestWorld& w = *level.world;
    GameObject& help = *level.ui->help;

    // A tap during the run does not count.
    w.Press(270, 480);
    w.Step();
    w.Release();
    w.Step();
    EXPECT_TRUE(help.activeSelf());

    level.manager->startFighting = true;
    w.Step(30);
    EXPECT_TRUE(help.activeSelf()) << "the fight alone does not hide it";
    // The earlier press was released, so this one counts as a new tap.
    w.Press(270, 480);
    w.Step();
    EXPECT_FALSE(help.activeSelf());
}
