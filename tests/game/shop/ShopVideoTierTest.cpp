/*
 * Unlocks items by watching videos in the running shop and follows a video from the press to its
 * result, the counter, the unlock and the selection. A selection shows in the store, in the border
 * colour and in the calls made to the preview, which a recorder replaces so that they can be
 * compared as text. Results come on a later frame, so WatchVideo steps the world before it
 * returns. Accessories follow rules of their own: their kinds are worn side by side, and glasses
 * come off when pressed twice in a row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopSlots.h"
#include "tests/game/shop/ShopTestLevel.h"

// The video tiers in the real shop: items unlocked by their own videos, the accessory borders,
// the glasses' take-off gesture and the hair gift's target.
namespace {

std::string Watched(const VideoTierPanel& panel, int slot) {
    return ShopSlots::TextOf(ShopSlots::Child(panel.Slot(slot), 1), 0)->text;
}

// Shown and in this colour; a hidden border has no colour to tell.
bool Border(const ShopPanel& panel, int slot, glm::vec4 color) {
    const engine::GameObject* border = ShopSlots::Child(panel.Slot(slot), ShopSlots::kBorder);
    return border->activeSelf() && border->GetComponent<engine::Image>()->color == color;
}

bool WatchVideo(ShopTestLevel& shop, int slot) {
    const bool pressed = shop.Press("OnWatchVideoButtonPress_" + std::to_string(slot));
    shop.world().Step(2);  // the result arrives on a later frame
    return pressed;
}

ShopTestLevel::Preset Unlocked(const std::string& key, std::vector<int> items) {
    // The captures are copies, because the preset runs later, when the level is built, and the
    // arguments may be gone by then.
    return [key, items](engine::SettingsStore& s) {
        for (int i : items) s.SetInt(key + std::to_string(i), i);
    };
}

}  // namespace

TEST(ShopVideoTier, AnEpicDressNeedingThreeVideosUnlocksOnTheThirdAndIsWorn) {
    ShopTestLevel shop;
    ASSERT_TRUE(shop.Press("OnEpicButtonPress"));
    auto* epic = shop.Find<Dress_EpicShopePanel>();
    OutfitRecorder preview;
    // Installed before the first video, so the single call recorded shows that the two earlier
    // videos didn't dress the preview.
    preview.Install(*epic);
    ASSERT_TRUE(WatchVideo(shop, 1));
    EXPECT_EQ(Watched(*epic, 1), "1");
    ASSERT_TRUE(WatchVideo(shop, 1));
    EXPECT_EQ(Watched(*epic, 1), "2");
    EXPECT_FALSE(epic->IsUnlocked(1));
    ASSERT_TRUE(WatchVideo(shop, 1));

    EXPECT_TRUE(epic->IsUnlocked(1));
    EXPECT_EQ(shop.store().GetInt("DressEpicIncreament1", 0), 3) << "the counter stays after the unlock";
    EXPECT_EQ(shop.store().GetInt("SelecetedDressEpic_", -1), 1);
    // Choosing in one tier sets the others to -1. The default of 0 differs, so an unwritten key
    // would fail.
    EXPECT_EQ(shop.store().GetInt("SelecetedDressCommon_", 0), -1);
    EXPECT_EQ(shop.store().GetInt("SelecetedDressRare_", 0), -1);
    EXPECT_EQ(preview.calls, std::vector<std::string>{"epic 1"}) << "the preview wears it";
    EXPECT_TRUE(Border(*epic, 1, ShopSlots::kGreen));
    // Common dress 0 is worn on a first run; its border must go when the epic dress replaces it.
    EXPECT_FALSE(ShopSlots::Child(shop.Find<Dress_CommonShopePanel>()->Slot(0), ShopSlots::kBorder)->activeSelf());
    const auto unlocks = shop.Events("skinUnlocked");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]->params.StringValue("sub"), "star");
    // Dresses are numbered on through the tiers: two tiers of six come first, so slot 1 is 12 + 1
    // + 1 = 14.
    EXPECT_EQ(unlocks[0]->params.IntValue("indexNumber"), 14);
    EXPECT_EQ(unlocks[0]->params.StringValue("purchaseType"), "RV");
    EXPECT_EQ(shop.Events("rvWatched").size(), 3u);
    EXPECT_EQ(shop.Events("rvClicked")[0]->params.StringValue("location"), "Girl_Dress_StarShop_2_Unlock");
}

TEST(ShopVideoTier, AVideoNotWatchedToTheEndCountsNothing) {
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "closed early" : "no video ready");
        ShopTestLevel shop;
        shop.sdk().SetRewardedReady(ready);
        shop.NextVideo(false);
        ASSERT_TRUE(shop.Press("OnEpicButtonPress"));
        // In both cases the click itself is accepted; what must stay at zero is the stored counter
        // and the text on the slot.
        ASSERT_TRUE(WatchVideo(shop, 0));
        EXPECT_EQ(shop.store().GetInt("DressEpicIncreament0", 0), 0);
        EXPECT_EQ(Watched(*shop.Find<Dress_EpicShopePanel>(), 0), "0");
    }
}

TEST(ShopVideoTier, AHatNeedingTwoVideosIsPutOnAndLeavesTheOtherAccessoriesAlone) {
    ShopTestLevel shop([](engine::SettingsStore& s) {
        s.SetInt("hairGlassesSelected_", 2);
        s.SetInt("hairShoesSelected_", 1);
    });
    ASSERT_TRUE(shop.Press("accessButton"));
    ASSERT_TRUE(shop.Press("OnRareButtonPress"));
    OutfitRecorder preview;
    preview.Install(*shop.Find<Access_Hats>());
    ASSERT_TRUE(WatchVideo(shop, 0));
    ASSERT_TRUE(WatchVideo(shop, 0));
    EXPECT_TRUE(shop.Find<Access_Hats>()->IsUnlocked(0));
    EXPECT_EQ(preview.Last(), "rare 0");
    EXPECT_EQ(shop.store().GetInt("hairHatsSelected_", -1), 0);
    EXPECT_EQ(shop.store().GetInt("hairGlassesSelected_", -1), 2);
    EXPECT_EQ(shop.store().GetInt("hairShoesSelected_", -1), 1);
    const auto unlocks = shop.Events("skinUnlocked");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]->params.StringValue("ItemType"), "Accessories");
    EXPECT_EQ(unlocks[0]->params.StringValue("sub"), "hats");
    // Hat numbers follow one tier of six, so slot 0 is 6 + 0 + 1 = 7.
    EXPECT_EQ(unlocks[0]->params.IntValue("indexNumber"), 7);
}

TEST(ShopVideoTier, AccessoryBordersOnceDrawnStayWhite) {
    ShopTestLevel shop(Unlocked("Access_Hats", {1, 3}));
    ASSERT_TRUE(shop.Press("accessButton"));
    ASSERT_TRUE(shop.Press("OnRareButtonPress"));
    ASSERT_TRUE(shop.Press("OnSelectPlayerButtonPress_1"));
    ASSERT_TRUE(shop.Press("OnSelectPlayerButtonPress_3"));
    const auto* hats = shop.Find<Access_Hats>();
    // Hat 1 loses the selection to hat 3, yet its border stays visible in white; a dress losing
    // its selection to another tier has its border hidden.
    EXPECT_TRUE(Border(*hats, 1, ShopSlots::kWhite));
    EXPECT_TRUE(Border(*hats, 3, ShopSlots::kGreen));
}

TEST(ShopVideoTier, PressingTheSamePairOfGlassesTwiceInARowTakesThemOff) {
    struct Case {
        const char* name;
        std::vector<int> presses;
        std::vector<bool> wornAfter;  // after each press
    };
    // In the last row 5 follows 2, so it is a first press and is worn; the next 5 takes it off.
    // The middle row shows that the count starts again: the third press on 0 puts the pair back
    // on.
    const Case cases[] = {{"twice", {0, 0}, {true, false}},
                          {"twiceThenAgain", {0, 0, 0}, {true, false, true}},
                          {"anotherInBetween", {2, 5, 5}, {true, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopTestLevel shop(Unlocked("Access_Glasses", {0, 2, 5}));
        ASSERT_TRUE(shop.Press("accessButton"));
        ASSERT_TRUE(shop.Press("OnEpicButtonPress"));
        OutfitRecorder preview;
        preview.Install(*shop.Find<Access_Glasses>());
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            ASSERT_TRUE(shop.Press("OnSelectPlayerButtonPress_" + std::to_string(c.presses[i])));
            // Each press puts the pair on first; the second in a row then takes it off.
            EXPECT_EQ(preview.Last(), c.wornAfter[i] ? "epic " + std::to_string(c.presses[i]) : "off") << "press " << i;
            if (!c.wornAfter[i]) {
                EXPECT_EQ(shop.store().GetString("Access_selectionType_Glasses", ""), "nothing");
            }
            EXPECT_EQ(Border(*shop.Find<Access_Glasses>(), c.presses[i], ShopSlots::kGreen), c.wornAfter[i]);
        }
        // Taking glasses off leaves the chosen index in the store; the selection type of nothing
        // is what says they aren't worn.
        EXPECT_EQ(shop.store().GetInt("hairGlassesSelected_", -1), c.presses.back());
    }
}

TEST(ShopVideoTier, UnlockingTheGiftTargetAsksTheGiftMeterForANewOne) {
    struct Case {
        const char* name;
        int target;
        std::vector<int> owned;
        bool asks;
    };
    // Slot 0 is unlocked in each row. Only the row aiming at 0 with other styles still locked
    // asks; with 1 to 5 owned no style is left to aim at.
    for (const Case& c : {Case{"theTarget", 0, {}, true}, Case{"anotherStyle", 3, {}, false},
                          Case{"theLastStyle", 0, {1, 2, 3, 4, 5}, false}}) {
        SCOPED_TRACE(c.name);
        ShopTestLevel shop([&](engine::SettingsStore& s) {
            s.SetInt("randomUnlockedHair", c.target);
            Unlocked("Hair_EpicUnLocked", c.owned)(s);
        });
        ASSERT_TRUE(shop.Press("hairButton"));
        ASSERT_TRUE(shop.Press("OnEpicButtonPress"));
        int asked = 0;
        shop.Find<Hair_EpicShopePanel>()->hairGiftNewTarget = [&asked] { ++asked; };
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(WatchVideo(shop, 0));
        EXPECT_TRUE(shop.Find<Hair_EpicShopePanel>()->IsUnlocked(0));
        EXPECT_EQ(asked, c.asks ? 1 : 0);
        EXPECT_EQ(shop.store().GetInt("hairEpicSelected_", -1), 0);
        EXPECT_EQ(shop.store().GetInt("hairSelected_", 0), -1);
    }
}

TEST(ShopVideoTier, SlotsPastTheListAndLockedItemsAreIgnored) {
    ShopTestLevel shop;
    ASSERT_TRUE(shop.Press("OnEpicButtonPress"));
    auto* epic = shop.Find<Dress_EpicShopePanel>();
    // These slots have no buttons, so the methods are called directly: -1 lies below the list, 6
    // is the first index past its six items.
    for (int slot : {-1, 6, 99}) {
        epic->OnWatchVideoButtonPress(slot);
        epic->OnSelectPlayerButtonPress(slot);
        epic->BorderSelected(slot);
    }
    epic->OnSelectPlayerButtonPress(2);  // still locked
    shop.world().Step(2);
    EXPECT_EQ(shop.store().GetInt("SelecetedDressEpic_", -1), -1);
    EXPECT_EQ(shop.store().GetInt("SelecetedDressCommon_", 0), 0);
    // A refused slot must not start a video at all, not just fail to count one.
    EXPECT_EQ(shop.sdk().Count(engine::SdkCall::RewardedShow), 0);
}
