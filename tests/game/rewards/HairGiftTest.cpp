/*
 * Plays wins on a shipped level and checks the hair gift meter: how it fills, which style it aims
 * at, and what claiming or declining the full offer does. WinLevel stores the gender and unlocks,
 * reloads the level, wins it and waits for the fill to run. Progress passes from one win to the
 * next only through the settings store, under keys that carry the character's prefix. Each
 * parameterized test runs once for the girl and once for the boy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBuildList.h"
#include "engine/sdk/SdkRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/outfit/Hair_showPlayersUI.h"
#include "game/rewards/Boy_HairGiftFill.h"
#include "game/rewards/HairGiftFill.h"
#include "game/rewards/HairUnlockingBase.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// The hair gift meter on the win screen of a shipped level, for both characters.
namespace {

struct Side {
    const char* name;
    int gender;
    const char* prefix;        // "" or "Boy_"
    std::vector<float> fills;  // stored after each showing until the one that fills it
    const char* location;
};

// The girl's meter gains 0.35 a win and is full on the third; the boy's gains 0.2 and is full on
// the fifth. So fills.size() + 1 wins open the offer.
const Side kGirl{"girl", 0, "", {0.35f, 0.7f}, "Girl_hairUnlock"};
const Side kBoy{"boy", 1, "Boy_", {0.2f, 0.4f, 0.6f, 0.8f}, "Boy_hairUnlock"};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const Side& side, std::ostream* out) { *out << side.name; }

std::string Key(const Side& side, const std::string& key) { return side.prefix + key; }

HairGiftFillBase& Meter(const Side& side) {
    InGameUI& ui = *InGameUI::instance;
    // The panel is looked up on each call and not kept, since WinLevel loads the scene anew.
    return *(side.gender == 0 ? ui.girl_hairFillingPanel : ui.boy_hairFillingPanel)->GetComponent<HairGiftFillBase>();
}

// One level won: the win screen shows and its meter runs its fill.
void WinLevel(TestWorld& world, const Side& side, const std::vector<int>& unlocked = {}) {
    // Gender and unlocks are written before the load, so the level starts with them. Unlocks from
    // earlier calls stay in the store.
    world.store().SetInt("genders", side.gender);
    for (int i : unlocked) world.store().SetInt(Key(side, "Hair_EpicUnLocked") + std::to_string(i), i);
    world.engine().LoadScene(2);
    world.Step(3);
    InGameUI::instance->win();
    world.StepSeconds(1.5f);
}

class HairGift : public ::testing::TestWithParam<Side> {
protected:
    TestWorld world{MakeGameBuildList()};
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a world
    // that did not boot.
    void SetUp() override { ASSERT_TRUE(world.Boot(2)); }
    bool NextShown() { return world.engine().GetSystem<engine::EventSystem>().FindButton("OnNextButtonpress"); }
};

INSTANTIATE_TEST_SUITE_P(BothCharacters, HairGift, ::testing::Values(kGirl, kBoy),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_P(HairGift, FillsAStepEachShowingTowardOneTargetAndOpensTheOfferWhenFull) {
    const Side side = GetParam();
    // -1 means no target has been seen yet, so the first showing has nothing to compare with.
    int target = -1;
    for (std::size_t showing = 0; showing < side.fills.size(); ++showing) {
        SCOPED_TRACE("showing " + std::to_string(showing + 1));
        WinLevel(world, side);
        EXPECT_FLOAT_EQ(world.store().GetFloat(Key(side, "HairFillAmount"), -1.0f), side.fills[showing]);
        const int now = world.store().GetInt(Key(side, "randomUnlockedHair"), -1);
        if (target >= 0) {
            EXPECT_EQ(now, target) << "the target stays while the meter fills";
        }
        target = now;
        // Adding 0.5 before the cast keeps a product just below 35 from being cut to 34.
        EXPECT_EQ(Meter(side).hairLoaderText->text,
                  std::to_string(static_cast<int>(side.fills[showing] * 100.0f + 0.5f)) + "%");
        EXPECT_TRUE(NextShown());
        EXPECT_FALSE(Meter(side).hairItemUnlockPanel->activeSelf());
    }
    // This is the win that fills the meter. The store already holds 0 for the next round while the
    // text still reads 100%.
    WinLevel(world, side);
    EXPECT_FLOAT_EQ(world.store().GetFloat(Key(side, "HairFillAmount"), -1.0f), 0.0f) << "a full meter starts over";
    EXPECT_EQ(Meter(side).hairLoaderText->text, "100%");
    EXPECT_TRUE(Meter(side).hairItemUnlockPanel->activeSelf());
    EXPECT_EQ(world.sdk().Last("rvImpression")->params.StringValue("location"), side.location);
}

TEST_P(HairGift, ClaimingAfterAVideoUnlocksTheTargetPutsItOnAndMovesOn) {
    const Side side = GetParam();
    // The "<=" gives one win more than there are partial fills, which opens the offer.
    for (std::size_t showing = 0; showing <= side.fills.size(); ++showing) WinLevel(world, side);
    const int target = world.store().GetInt(Key(side, "randomUnlockedHair"), -1);
    EXPECT_FALSE(NextShown()) << "the offer stands before Next";
    // The result has to be queued before the button is pressed, because the press is what asks for
    // the video.
    world.sdk().QueueRewardedResult(true);
    ASSERT_TRUE(world.PressButton("OnVideoButtonPress"));
    ASSERT_TRUE(world.PressButton("OnClaimButtonPress"));
    EXPECT_EQ(world.store().GetInt(Key(side, "Hair_EpicUnLocked") + std::to_string(target), -1), target);
    EXPECT_EQ(world.store().GetString(Key(side, "hair_selectionType"), ""), "epic");
    EXPECT_EQ(world.store().GetInt(Key(side, "hair_savedCharacter"), -1), target);
    EXPECT_FALSE(Meter(side).hairItemUnlockPanel->activeSelf());
    EXPECT_TRUE(NextShown());
    const engine::SdkRecord* unlocked = world.sdk().Last("skinUnlocked");
    ASSERT_NE(unlocked, nullptr);
    EXPECT_EQ(unlocked->params.StringValue("ItemType"), "hair");
    // The reported number is the style index shifted by 13, so style 2 is reported as 15.
    EXPECT_EQ(unlocked->params.IntValue("indexNumber"), target + 13);
}

TEST_P(HairGift, DecliningLeadsOnWithoutUnlocking) {
    const Side side = GetParam();
    for (std::size_t showing = 0; showing <= side.fills.size(); ++showing) WinLevel(world, side);
    const int target = world.store().GetInt(Key(side, "randomUnlockedHair"), -1);
    ASSERT_TRUE(world.PressButton("OnNothanksButtonPress"));
    // The -1 here is the fallback passed to GetInt: the target's unlock key was not given its
    // index.
    EXPECT_EQ(world.store().GetInt(Key(side, "Hair_EpicUnLocked") + std::to_string(target), -1), -1);
    EXPECT_TRUE(InGameUI::instance->levelwinPanel->activeSelf());
    EXPECT_TRUE(NextShown());
}

TEST_P(HairGift, TheTargetIsAlwaysALockedStyleAndNothingFillsOnceAllAreUnlocked) {
    const Side side = GetParam();
    // Only style 0 is left: the meter still fills toward it.
    WinLevel(world, side, {1, 2, 3, 4, 5});
    EXPECT_EQ(world.store().GetInt(Key(side, "randomUnlockedHair"), -1), 0);
    EXPECT_FLOAT_EQ(world.store().GetFloat(Key(side, "HairFillAmount"), -1.0f), side.fills[0]);
    // The pending target got unlocked in the shop: the meter picks another locked one.
    world.store().SetInt(Key(side, "Hair_EpicUnLocked") + "0", 0);
    // Storing -1 locks style 3 again, and with style 0 now unlocked it is the only one the meter
    // can pick.
    world.store().SetInt(Key(side, "Hair_EpicUnLocked") + "3", -1);
    WinLevel(world, side);
    EXPECT_EQ(world.store().GetInt(Key(side, "randomUnlockedHair"), -1), 3);
    // Every style unlocked: no meter, Next at once.
    WinLevel(world, side, {0, 1, 2, 3, 4, 5});
    EXPECT_FALSE(Meter(side).gameObject().activeSelf());
    EXPECT_TRUE(NextShown());
}

TEST(HairGiftText, PercentagesRoundHalvesToEven) {
    TestWorld world{MakeGameBuildList()};
    ASSERT_TRUE(world.Boot(2));
    world.Step(2);
    InGameUI::instance->win();
    world.StepSeconds(1.5f);
    HairGiftFillBase& meter = Meter(kGirl);
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
    // up to 38. Rounding halves up would show 13%.
    for (const auto& [fill, text] :
         std::vector<std::pair<float, std::string>>{{0.125f, "12%"}, {0.375f, "38%"}, {0.0f, "0%"}, {1.0f, "100%"}}) {
        // The fill is set directly, and one step lets the meter rewrite its text from it.
        meter.hairFiller->SetFillAmount(fill);
        world.Step();
        EXPECT_EQ(meter.hairLoaderText->text, text) << fill;
    }
}

}  // namespace
