/*
 * Plays the dress gift in shipped levels, once per character and tier through the four Side rows.
 * WinFightOnlyLevel seeds the store, boots the side's scene and wins it, after which the gift
 * panel or the win screen is up. The tests then press the real buttons and read the outcome from
 * the panels, the store and the recorded SDK calls. Panel, Gift and WinScreenShown go through
 * InGameUI::instance, so they can be used once a world has booted and while it is alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/GameBuildList.h"
#include "engine/core/SceneAccess.h"
#include "engine/sdk/SdkRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/rewards/BonusUnlocking.h"
#include "game/rewards/Boy_BonusUnlocking.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// The dress gift through a shipped fight-only level: its own panels, buttons and the ad manager.
namespace {

// The first fight-only level gives a trendy dress, the last one of the loop a star dress.
struct Side {
    const char* name;
    int gender;
    int scene;
    const char* prefix;
    const char* location;
    const char* genderType;
    const char* sub;
    int firstIndexNumber;  // analytics number of item 0 of the tier
};

// The tiers number six dresses each, so the trendy ones start at 7 and the star ones at 7 + 6 =
// 13.
const Side kGirl{"girl", 0, 14, "Dress_RareUnLocked", "Girl_dressUnlock", "Girl", "trendy", 7};
const Side kBoy{"boy", 1, 14, "Boy_Dress_RareUnLocked", "Boy_dressUnlock", "Boy", "trendy", 7};
const Side kGirlEpic{"girlStar", 0, 28, "Dress_EpicUnLocked", "Girl_dressUnlock", "Girl", "star", 13};
const Side kBoyEpic{"boyStar", 1, 28, "Boy_Dress_EpicUnLocked", "Boy_dressUnlock", "Boy", "star", 13};

// googletest finds this by name lookup and prints the side's name in failure messages instead of
// its raw bytes.
void PrintTo(const Side& side, std::ostream* out) { *out << side.name; }

std::string Flag(const Side& side, int index) { return side.prefix + std::to_string(index); }

// A fight-only level won with the given dresses already unlocked.
std::unique_ptr<TestWorld> WinFightOnlyLevel(const Side& side, const std::vector<int>& unlocked,
                                             std::uint64_t seed = 1) {
    auto world = std::make_unique<TestWorld>(MakeGameBuildList(), nullptr, seed);
    // Gender and flags must be in the store before the boot, so that the level starts with them.
    world->store().SetInt("genders", side.gender);
    for (int i : unlocked) world->store().SetInt(Flag(side, i), i);
    EXPECT_TRUE(world->Boot(side.scene));
    world->Step(2);
    // Checks the premise of the tests here: the scene numbers in the Side rows must stay
    // fight-only levels.
    EXPECT_TRUE(InGameUI::instance->onlyFighting);
    // Cleared after the boot and before the win, so the counts in the tests start from the win.
    world->sdk().ClearRecords();
    InGameUI::instance->win();
    world->Step(2);
    return world;
}

engine::GameObject& Panel(const Side& side) {
    InGameUI& ui = *InGameUI::instance;
    return side.gender == 0 ? *ui.bonusItemUnlockPanel : *ui.boy_bonusItemUnlockPanel;
}

BonusUnlockingBase& Gift(const Side& side) { return *Panel(side).GetComponent<BonusUnlockingBase>(); }

bool WinScreenShown() { return InGameUI::instance->levelwinPanel->activeSelf(); }

// Matching on both the call kind and the name keeps an ad placement apart from an analytics event
// that shares its name.
int Count(const engine::RecordingSdk& sdk, engine::SdkCall call, const std::string& name) {
    int n = 0;
    for (const engine::SdkRecord& r : sdk.records())
        if (r.call == call && r.name == name) ++n;
    return n;
}

class DressGift : public ::testing::TestWithParam<Side> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothCharacters, DressGift, ::testing::Values(kGirl, kBoy, kGirlEpic, kBoyEpic),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_P(DressGift, OffersTheOnlyLockedDressAndLogsTheImpression) {
    const Side side = GetParam();
    // Dress 0 is the one left, which makes the offer certain whatever the seed.
    auto world = WinFightOnlyLevel(side, {1, 2, 3, 4, 5});
    EXPECT_TRUE(Panel(side).activeSelf());
    EXPECT_FALSE(WinScreenShown());
    EXPECT_EQ(Gift(side).claimCharacter, 0);
    EXPECT_EQ(Count(world->sdk(), engine::SdkCall::AnalyticsEvent, "rvImpression"), 1);
    const engine::SdkRecord* impression = world->sdk().Last("rvImpression");
    ASSERT_NE(impression, nullptr);
    EXPECT_EQ(impression->params.StringValue("location"), side.location);
}

TEST_P(DressGift, AllSixUnlockedGoesStraightToTheWinScreen) {
    const Side side = GetParam();
    auto world = WinFightOnlyLevel(side, {0, 1, 2, 3, 4, 5});
    EXPECT_FALSE(Panel(side).activeSelf());
    EXPECT_TRUE(WinScreenShown());
    EXPECT_EQ(world->sdk().Count("rvImpression"), 1) << "the impression is still logged";
}

TEST_P(DressGift, NeverOffersAnUnlockedDress) {
    const Side side = GetParam();
    std::set<int> offered;
    // Twelve seeds vary the draw; the exact set below demands that 1, 3 and 5 each turn up as well
    // as that 0, 2 and 4 never do.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        auto world = WinFightOnlyLevel(side, {0, 2, 4}, seed);
        offered.insert(Gift(side).claimCharacter);
    }
    EXPECT_EQ(offered, (std::set<int>{1, 3, 5}));
}

TEST_P(DressGift, WatchedVideoThenClaimUnlocksTheDressAndMovesOn) {
    const Side side = GetParam();
    auto world = WinFightOnlyLevel(side, {1, 2, 3, 4, 5});
    // The win may have asked for an interstitial already, so the test compares with this count
    // instead of with zero.
    const int interstitials = Count(world->sdk(), engine::SdkCall::Interstitial, "LevelComplete");
    EXPECT_FALSE(world->engine().GetSystem<engine::EventSystem>().FindButton("OnClaimButtonPress"))
        << "claiming waits for a video";
    // No result is queued, so the recording SDK's default answer must count as a finished video
    // for the claim button to appear.
    ASSERT_TRUE(world->PressButton("OnVideoButtonPress"));
    EXPECT_EQ(Count(world->sdk(), engine::SdkCall::RewardedShow, side.location), 1);
    EXPECT_FALSE(Gift(side).videoButton->activeSelf());
    ASSERT_TRUE(world->PressButton("OnClaimButtonPress"));

    // Dress 0 is stored as 0, so the default has to be -1 to tell it from a missing flag.
    EXPECT_EQ(world->store().GetInt(Flag(side, 0), -1), 0);
    // A first number of 13 marks the two star rows; the trendy rows skip the slot check.
    if (side.firstIndexNumber == 13) {
        // A star dress needs videos in the shop: the gift lifts its slot's lock there.
        const engine::GameObject* list = Gift(side).epicItemList.get();
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->child(0)->child(1)->activeSelf()) << "the shop's slot is still locked";
    }
    EXPECT_TRUE(WinScreenShown());
    EXPECT_FALSE(Panel(side).activeSelf());
    const engine::SdkRecord* unlocked = world->sdk().Last("skinUnlocked");
    ASSERT_NE(unlocked, nullptr);
    // The vector comparison fixes the order of the parameters as well as their names.
    EXPECT_EQ(unlocked->params.Keys(),
              (std::vector<std::string>{"GenderType", "ItemType", "sub", "indexNumber", "purchaseType"}));
    EXPECT_EQ(unlocked->params.StringValue("GenderType"), side.genderType);
    EXPECT_EQ(unlocked->params.StringValue("ItemType"), "dress");
    EXPECT_EQ(unlocked->params.StringValue("sub"), side.sub);
    EXPECT_EQ(unlocked->params.IntValue("indexNumber"), side.firstIndexNumber);
    EXPECT_EQ(unlocked->params.StringValue("purchaseType"), "RV");
    EXPECT_EQ(Count(world->sdk(), engine::SdkCall::Interstitial, "LevelComplete"), interstitials)
        << "a claim asks for no further ad";
}

TEST_P(DressGift, UnfinishedVideoLeavesTheVideoButton) {
    const Side side = GetParam();
    auto world = WinFightOnlyLevel(side, {});
    world->sdk().QueueRewardedResult(false);
    ASSERT_TRUE(world->PressButton("OnVideoButtonPress"));
    EXPECT_TRUE(Gift(side).videoButton->activeSelf());
    EXPECT_FALSE(Gift(side).claimButton->activeSelf());
    EXPECT_TRUE(Panel(side).activeSelf());
}

TEST_P(DressGift, NoThanksShowsTheWinScreenAndAsksForAnInterstitial) {
    const Side side = GetParam();
    auto world = WinFightOnlyLevel(side, {});
    // All six are locked and the draw is random, so the offered index is read before the panel
    // closes.
    const int offered = Gift(side).claimCharacter;
    const int interstitials = Count(world->sdk(), engine::SdkCall::Interstitial, "LevelComplete");
    ASSERT_TRUE(world->PressButton("OnNothanksButtonPress"));
    EXPECT_TRUE(WinScreenShown());
    EXPECT_FALSE(Panel(side).activeSelf());
    EXPECT_EQ(world->store().GetInt(Flag(side, offered), -1), -1) << "declining unlocks nothing";
    EXPECT_EQ(Count(world->sdk(), engine::SdkCall::Interstitial, "LevelComplete"), interstitials + 1);
    // The win screen's hair meter fills for a second before it shows Next.
    world->StepSeconds(1.2f);
    EXPECT_TRUE(world->engine().GetSystem<engine::EventSystem>().FindButton("OnNextButtonpress"));
}
