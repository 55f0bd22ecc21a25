// The numbers a player reads at the end of a fight: the balance the outcome cards count up, the
// fighters' health numbers and where the hair gift meter starts.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/rewards/HairGiftFillBase.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/HealthText.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Level N is opened in scene N + 1, so level 1 runs in scene 2, and the stored index is set to
// match. All values are written before the boot because the level loads them as it starts.
// ASSERT_TRUE requires a void function, and a failure there leaves this helper, not the calling
// test.
void OpenLevel(TestWorld& world, int level, int coins, int gender = 0) {
    world.store().SetInt(PrefKeys::looplevels, level + 1);
    world.store().SetInt(PrefKeys::levelnumber, level);
    world.store().SetInt(PrefKeys::coins, coins);
    world.store().SetInt(PrefKeys::genders, gender);
    ASSERT_TRUE(world.Boot(level + 1));
    world.Step(2);
}

// The path is relative to the panel and must lead to an object with a Text, as both lookups are
// dereferenced directly.
std::string Shown(GameObject& panel, std::string_view path) { return panel.Find(path)->GetComponent<Text>()->text; }

}  // namespace

TEST(ShownNumbers, OutcomeCardsCountFromTheBalanceBeforeTheRewardToTheBalanceAfterIt) {
    struct Case {
        const char* name;
        bool win;
        int level, coins, stored;
    };
    // A win pays 100 times the level number and a loss 50 times: level 7 won gives 50 + 700 = 750,
    // and level 9 lost gives 800 + 450 = 1250.
    const Case cases[] = {
        {"a first win", true, 1, 0, 100},
        {"a win of 700", true, 7, 50, 750},
        {"a loss of 450", false, 9, 800, 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        OpenLevel(world, c.level, c.coins);
        InGameUI& ui = *InGameUI::instance;
        c.win ? ui.win() : ui.lose();
        GameObject& card = *(c.win ? ui.levelwinPanel : ui.levelFailPanel);
        // One frame shows the card while its count still stands at the old balance. The two
        // seconds run later are long enough for the count to finish.
        world.Step();
        EXPECT_EQ(Shown(card, "balance/balanceText"), std::to_string(c.coins)) << "starts at the old balance";
        world.StepSeconds(2.0f);
        EXPECT_EQ(Shown(card, "balance/balanceText"), std::to_string(c.stored)) << "ends at the stored balance";
        EXPECT_EQ(world.store().GetInt(PrefKeys::coins, 0), c.stored);
        // The static fail flag would otherwise carry over into the next case's world.
        InGameUI::isFail = false;
    }
}

TEST(ShownNumbers, FightHealthShowsWholeNumbersAndNeverZeroWhileHealthIsLeft) {
    struct Case {
        float health;
        const char* shown;
    };
    // Values round to the nearest whole number, so 39.33 shows 39 and 39.5 shows 40. A small
    // positive rest such as 0.005 would round to 0 and shows 1 instead, so a living fighter is not
    // shown as beaten; zero and negative health show 0.
    const Case cases[] = {{100.0f, "100"},      {83.33334f, "83"}, {39.333344f, "39"}, {39.5f, "40"},
                          {0.0053634644f, "1"}, {0.0f, "0"},       {-12.0f, "0"}};
    TestWorld world;
    OpenLevel(world, 1, 0);
    InGameUI& ui = *InGameUI::instance;
    ui.LoadPlayerHealth();
    // The range is widened so that all case values, from -12 to 100, lie inside it and can be read
    // back unchanged at the end of the loop.
    for (Slider* bar : {ui.dummyPlayerSlider.get(), ui.dummyEnemySlider.get()}) {
        bar->SetMinValue(-50.0f);
        bar->SetMaxValue(200.0f);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(HealthText(c.health), c.shown);
        // The dummy bars are what the numbers read; both fighters show the same way.
        ui.dummyPlayerSlider->SetValue(c.health);
        ui.dummyEnemySlider->SetValue(c.health);
        // The number texts follow the bars during a frame, so one has to run between setting the
        // bars and reading the texts.
        world.Step();
        EXPECT_EQ(ui.player_health->text, c.shown);
        EXPECT_EQ(ui.enemy_health->text, c.shown);
        EXPECT_FLOAT_EQ(ui.dummyPlayerSlider->value(), c.health) << "the bar keeps its exact value";
    }
}

TEST(ShownNumbers, HairMeterCountsUpFromTheStoredFill) {
    struct Case {
        const char* name;
        int gender;
        const char* fillKey;
        float stored;
        const char* first;
        const char* last;
    };
    // A win adds 35% for the girl and 20% for the boy, each under a separate key. 35% goes to 70%
    // and 40% to 60%, while 70% would reach 105% and stops at 100%.
    const Case cases[] = {
        {"girl at 70%", 0, "HairFillAmount", 0.7f, "70%", "100%"},
        {"girl at 35%", 0, "HairFillAmount", 0.35f, "35%", "70%"},
        {"boy at 40%", 1, "Boy_HairFillAmount", 0.4f, "40%", "60%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        // The fill is stored before the level opens, and the meter must start from this amount,
        // not from zero or from the new total.
        world.store().SetFloat(c.fillKey, c.stored);
        OpenLevel(world, 1, 0, c.gender);
        InGameUI& ui = *InGameUI::instance;
        ui.win();
        world.Step();  // the meter's first frame
        auto& meter =
            *(c.gender == 0 ? ui.girl_hairFillingPanel : ui.boy_hairFillingPanel)->GetComponent<HairGiftFillBase>();
        EXPECT_EQ(meter.hairLoaderText->text, c.first);
        // Long enough for the meter to finish counting, so the text is the final amount.
        world.StepSeconds(1.5f);
        EXPECT_EQ(meter.hairLoaderText->text, c.last);
    }
}
