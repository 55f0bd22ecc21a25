/*
 * Checks what the in-game interface holds and shows once a level has been built, and how the
 * fight's intro runs. The tests hand preset values to LevelUiScene, which stores them, builds the
 * level and runs its first frame; the interface's fields, texts and bars are then compared with
 * what was stored. Two tests also call into the interface after the build: one starts the fight
 * and steps through its timed sequence, the other flips the gender flag and refreshes the buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Text.h"
#include "game/shell/PrefKeys.h"
#include "tests/game/ui/LevelUiScene.h"

using namespace engine;

TEST(InGameUIStart, EmptyStoreShowsTheFirstLevelDefaults) {
    LevelUiScene level = LevelUiScene::Build();
    InGameUI& ui = *level.ui;
    EXPECT_EQ(ui.levelNumber->text, "LEVEL 1");
    EXPECT_EQ(ui.coinText->text, "0");
    EXPECT_EQ(ui.totalHealthText->text, "100");
    EXPECT_EQ(ui.totalStrengthText->text, "35");
    EXPECT_EQ(ui.healthCoinText->text, "50");
    EXPECT_EQ(ui.strengthCoinText->text, "50");
    EXPECT_EQ(ui.healthLvl, 1);
    EXPECT_EQ(ui.strengthLvl, 1);
    EXPECT_EQ(ui.genderPref, 0);
    EXPECT_FLOAT_EQ(ui.ReducedPHealth, 100.0f);
    EXPECT_FLOAT_EQ(ui.ReducedEHealth, 100.0f);
    EXPECT_TRUE(ui.help->activeSelf()) << "the first level keeps its hint";
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    // Any entry of Names is acceptable, so the check is for membership and does not depend on
    // which one was picked.
    EXPECT_NE(std::find(ui.Names.begin(), ui.Names.end(), ui.CharNam->text), ui.Names.end())
        << "one of the names: " << ui.CharNam->text;
}

TEST(InGameUIStart, StoredProgressIsCopiedAtCreation) {
    // Coins, level, healths, strength and prices all differ from what an empty store shows, so a
    // field that kept its default would fail below.
    LevelUiScene level = LevelUiScene::Build({.storedInts = {{PrefKeys::coins, 730},
                                                             {PrefKeys::levelnumber, 7},
                                                             {PrefKeys::playerhealth, 145},
                                                             {PrefKeys::extraplayerhealth, 26},
                                                             {PrefKeys::enemyhealth, 130},
                                                             {PrefKeys::extraenemyhealth, 26},
                                                             {PrefKeys::healthcoin, 150},
                                                             {PrefKeys::strengthcoin, 200},
                                                             {PrefKeys::barvalue, 45},
                                                             {PrefKeys::healthlevel, 3},
                                                             {PrefKeys::strengthlevel, 4},
                                                             {PrefKeys::rateus, 1},
                                                             {PrefKeys::progressImg, 2}}});
    InGameUI& ui = *level.ui;
    EXPECT_EQ(ui.coins, 730);
    EXPECT_EQ(ui.levelPrefNo, 7);
    EXPECT_EQ(ui.healthLvl, 3);
    EXPECT_EQ(ui.strengthLvl, 4);
    EXPECT_EQ(ui.rateUsPref, 1);
    EXPECT_EQ(ui.progressImgPref, 2);
    EXPECT_EQ(ui.levelNumber->text, "LEVEL 7");
    EXPECT_EQ(ui.coinText->text, "730");
    EXPECT_EQ(ui.totalHealthText->text, "145");
    EXPECT_EQ(ui.totalStrengthText->text, "45");
    EXPECT_EQ(ui.healthCoinText->text, "150");
    EXPECT_EQ(ui.strengthCoinText->text, "200");
    // The body shape scale is the stored health without its extra part: 145 - 26 = 119 for the
    // player and 130 - 26 = 104 for the enemy. The health text above still shows the full 145.
    EXPECT_FLOAT_EQ(ui.playerMaxRemapValue, 119.0f);
    EXPECT_FLOAT_EQ(ui.enemyMaxRemapValue, 104.0f);
    EXPECT_FALSE(ui.help->activeSelf()) << "the hint is for the first level only";
}

TEST(InGameUIStart, BoyBodyShapeScaleIs35Lower) {
    // No health is stored, so both sides start from the default 100 with no extra part: 100 - 35 =
    // 65.
    LevelUiScene level = LevelUiScene::Build({.storedInts = {{PrefKeys::genders, 1}}});
    EXPECT_FLOAT_EQ(level.ui->playerMaxRemapValue, 65.0f);
    EXPECT_FLOAT_EQ(level.ui->enemyMaxRemapValue, 65.0f);
}

TEST(InGameUIStart, LinksTheLevelSingletons) {
    LevelUiScene level = LevelUiScene::Build();
    InGameUI& ui = *level.ui;
    // Pointers are compared, so each link has to lead to the object of this very level; one left
    // over from an earlier level would fail.
    EXPECT_EQ(InGameUI::instance.get(), &ui);
    EXPECT_EQ(ui.gM.get(), level.manager);
    EXPECT_EQ(ui.PlayerInstance.get(), level.fighter);
    EXPECT_EQ(ui.enemyInstance.get(), level.enemy);
    EXPECT_EQ(ui.cManager.get(), level.characters);
    EXPECT_EQ(ui.walkingPlayer.get(), level.runner);
    EXPECT_EQ(ui.fightPlayer.get(), level.fighter) << "the fighter registers itself at its start";
}

TEST(InGameUIStart, EnemyBarsTakeTheStoredHealthExceptOnBonusFights) {
    struct Case {
        bool bonusFight;
        int expectedTotal;
    };
    // Both cases store enemy health 130, so a total of 60 can only come from the bar value.
    for (const Case& c : {Case{false, 130}, Case{true, 60}}) {
        SCOPED_TRACE(c.bonusFight ? "bonus fight" : "normal level");
        // A bonus fight's object gets (bar value / 2) x 3 from the enemy: 60 for 40.
        LevelUiScene level = LevelUiScene::Build(
            {.storedInts = {{PrefKeys::enemyhealth, 130}, {PrefKeys::barvalue, 40}}, .bonusFight = c.bonusFight});
        EXPECT_EQ(level.enemy->enemy_total_health, c.expectedTotal);
        // The front bar and its dummy must both start full, with the value equal to the maximum. A
        // maximum left at another total would show a full enemy as partly drained.
        for (Slider* bar : {level.ui->enemy_slider.get(), level.ui->dummyEnemySlider.get()}) {
            EXPECT_FLOAT_EQ(bar->maxValue(), static_cast<float>(c.expectedTotal));
            EXPECT_FLOAT_EQ(bar->value(), static_cast<float>(c.expectedTotal));
        }
    }
}

TEST(InGameUIStart, NormalLevelStartsInTheRun) {
    LevelUiScene level = LevelUiScene::Build();
    // LoadPlayerHealth turns on both of these, so finding them off shows that the build alone has
    // not begun the fight.
    EXPECT_FALSE(level.manager->startFighting);
    EXPECT_FALSE(level.ui->videoUI->activeSelf());
}

TEST(InGameUIStart, FightOnlyLevelStartsInTheFightWithTheStoredHealth) {
    // The fighter's own start runs after the interface's here, yet the bars must show the
    // stored health, not the fighter's unset total.
    LevelUiScene fightOnly = LevelUiScene::Build({.storedInts = {{PrefKeys::playerhealth, 130}}, .onlyFighting = true});
    EXPECT_TRUE(fightOnly.manager->startFighting);
    // 130 differs from the default health of 100 and from the 100 the build puts on the run
    // display, so neither can pass for the stored value here.
    EXPECT_FLOAT_EQ(fightOnly.ui->player_slider->maxValue(), 130.0f);
    EXPECT_FLOAT_EQ(fightOnly.ui->player_slider->value(), 130.0f);
    EXPECT_FLOAT_EQ(fightOnly.ui->dummyPlayerSlider->value(), 130.0f);
    EXPECT_FLOAT_EQ(fightOnly.fighter->player_total_health, 130.0f);
}

TEST(InGameUIStart, LoadPlayerHealthShowsTheFighterAndPlaysTheIntro) {
    LevelUiScene level = LevelUiScene::Build();
    InGameUI& ui = *level.ui;
    TestWorld& w = *level.world;
    // The build activates the fighter from the start. Hiding it first makes the later active check
    // prove that the call shows it.
    ui.player->SetActive(false);
    // The display and the fighter's total are both set to 80 before the call, so the two agree as
    // the run would leave them. The interface starts with ReducedPHealth at 100, which means 80
    // afterwards can only come from this hand-over.
    ui.healthShowSlider->SetValue(80.0f);
    level.fighter->player_total_health = 80.0f;  // the runner's body value at the finish line

    ui.LoadPlayerHealth();
    EXPECT_TRUE(ui.player->activeSelf());
    EXPECT_FLOAT_EQ(ui.player_slider->maxValue(), 80.0f);
    EXPECT_FLOAT_EQ(ui.player_slider->value(), 80.0f);
    EXPECT_FLOAT_EQ(ui.dummyPlayerSlider->maxValue(), 80.0f);
    EXPECT_FLOAT_EQ(ui.ReducedPHealth, 80.0f);
    EXPECT_TRUE(level.manager->startFighting);
    EXPECT_TRUE(ui.videoUI->activeSelf());
    EXPECT_TRUE(ui.startCam->activeSelf());

    // Checked halfway between the sequence's steps at 1.5 s, 2.5 s and 3.6 s.
    w.StepSeconds(1.0f);
    // The waits add up to 1, 2, 3 and 4 seconds. The camera goes off between the first two stops,
    // the shake text comes on between the next two, and the ToTurnOn objects follow before the
    // last. The stops at 2 and 3 seconds also confirm that the next step has not run early, which
    // a single check at the end would miss.
    EXPECT_TRUE(ui.startCam->activeSelf());
    w.StepSeconds(1.0f);
    EXPECT_FALSE(ui.startCam->activeSelf());
    EXPECT_FALSE(ui.ShakeText->activeSelf());
    w.StepSeconds(1.0f);
    EXPECT_TRUE(ui.ShakeText->activeSelf());
    EXPECT_FALSE(ui.ToTurnOn[0]->activeSelf());
    w.StepSeconds(1.0f);
    for (const auto& object : ui.ToTurnOn) EXPECT_TRUE(object->activeSelf());
}

TEST(InGameUIStart, GenderButtonOffersTheOtherCharacter) {
    struct Case {
        int gender;
        bool menShown;
        bool womenShown;
    };
    // The button shown is for the gender not in use: 0 shows the men button, 1 the women button.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}}) {
        SCOPED_TRACE("gender " + std::to_string(c.gender));
        LevelUiScene level = LevelUiScene::Build({.storedInts = {{PrefKeys::genders, c.gender}}});
        EXPECT_EQ(level.ui->menButton->activeSelf(), c.menShown);
        EXPECT_EQ(level.ui->womenButton->activeSelf(), c.womenShown);

        // The in-memory flag decides, as after a pick in the shop.
        level.ui->genderPref = 1 - c.gender;
        // The store still holds the old gender, so the swapped buttons prove that this call reads
        // genderPref and not the saved value.
        level.ui->ActivegenderButton();
        EXPECT_EQ(level.ui->menButton->activeSelf(), !c.menShown);
        EXPECT_EQ(level.ui->womenButton->activeSelf(), !c.womenShown);
    }
}
