/*
 * Plays through purchases in the coin tiers by pressing the shop's own buttons in a ShopTestLevel.
 * A coin purchase charges and raises the price at the press, and the item is unlocked later, so
 * the tests check money first, call FinishFlash, and then look at the unlocks. Outcomes are read
 * from the live coins, the settings store, the logged skinUnlocked events and the slots on screen.
 * Videos go through the fake SDK, which can be told to have none ready, to end early or to hold
 * its result back.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/ui/Image.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopSlots.h"
#include "game/ui/InGameUI.h"
#include "tests/game/shop/ShopTestLevel.h"

// The dress and hair coin tiers in the real shop: random unlocks for coins or a video, prices
// that double, and the rare tier's paying video.
namespace {

constexpr int kMax = std::numeric_limits<int>::max();

// Each owned slot stores its own index, and missing keys read as 0. Slot 0 therefore counts with
// or without a key, so the result is 1 before any purchase and 2 after the first.
int CommonUnlocks(engine::SettingsStore& store) {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += store.GetInt("Dress_CommonUnLocked" + std::to_string(i), 0) == i;
    return n;
}

// False as well when the slot has no border child or the border is hidden, not only when the
// colour differs.
bool BorderGreen(const ShopPanel& panel, int slot) {
    const engine::GameObject* border = ShopSlots::Child(panel.Slot(slot), ShopSlots::kBorder);
    return border && border->activeSelf() && border->GetComponent<engine::Image>()->color == ShopSlots::kGreen;
}

// One press of the coin button: the state before it and the expected coins and price after it. A
// storedPrice of 0 leaves the key unwritten, so the panel starts from its default of 300.
struct Purchase {
    const char* name;
    int coins;
    int storedPrice;  // 0: none stored
    bool bought;
    int coinsAfter;
    int priceAfter;
};

// Found by googletest through the struct's namespace, so a failing case is printed by name instead
// of as raw bytes.
void PrintTo(const Purchase& p, std::ostream* out) { *out << p.name; }

class CommonDressPurchase : public ::testing::TestWithParam<Purchase> {};

}  // namespace

TEST(ShopCoinTier, FirstRunShowsDressZeroWornAndTheStartingPrices) {
    ShopTestLevel shop;
    auto* common = shop.Find<Dress_CommonShopePanel>();
    ASSERT_NE(common, nullptr);
    EXPECT_TRUE(common->IsUnlocked(0));
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(common->IsUnlocked(i)) << i;
    EXPECT_TRUE(BorderGreen(*common, 0));
    EXPECT_EQ(common->priceText->text, "300");
    // The rare panel is opened before its price texts are read. Unlike the common tier, it has no
    // slot that is owned from the start.
    ASSERT_TRUE(shop.Press("OnRareButtonPress"));
    auto* rare = shop.Find<Dress_RareShopePanel>();
    EXPECT_EQ(rare->priceText->text, "500");
    EXPECT_EQ(rare->videoPriceText->text, "200");
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(rare->IsUnlocked(i)) << i;
}

// A purchase doubles the price: 350 - 300 leaves 50 and the next costs 600. A refused one keeps
// both values, as with 299 against 300. Doubling 1500000000 would pass the largest int, so that
// price is held at kMax instead of wrapping round to a negative one.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonDressPurchase,
    ::testing::Values(Purchase{"leaves50", 350, 0, true, 50, 600}, Purchase{"exactPrice", 300, 0, true, 0, 600},
                      Purchase{"tooFew", 299, 0, false, 299, 300},
                      Purchase{"priceHeldAtTheLargestInt", kMax, 1500000000, true, kMax - 1500000000, kMax}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(CommonDressPurchase, ChargesDoublesTheStoredPriceAndUnlocksAfterTheFlash) {
    const Purchase p = GetParam();
    ShopTestLevel shop([&](engine::SettingsStore& s) {
        s.SetInt("coins", p.coins);
        if (p.storedPrice) s.SetInt("commonDressCost", p.storedPrice);
    });
    auto* panel = shop.Find<Dress_CommonShopePanel>();
    ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
    // Checked before the flash ends: the coins and the new price are settled by the press itself,
    // only the unlock has to wait.
    EXPECT_EQ(shop.Coins(), p.coinsAfter);
    EXPECT_EQ(shop.store().GetInt("coins", -1), p.coinsAfter) << "the live and the stored balance move together";
    EXPECT_EQ(shop.store().GetInt("commonDressCost", 300), p.priceAfter);
    EXPECT_EQ(panel->priceText->text, std::to_string(p.priceAfter));
    const auto* image = panel->randomButton->GetComponent<engine::Image>();
    // The sprite compares the coins left with the new price, not the one just paid. In each of the
    // four cases the coins are short, for example 50 against 600, so the inactive sprite is
    // expected.
    EXPECT_EQ(image->sprite, p.coinsAfter < p.priceAfter ? panel->inActiveButtonSprite : panel->ActiveButtonSprite);

    shop.FinishFlash();
    // Slot 0 makes up the 1 that remains when nothing was bought.
    EXPECT_EQ(CommonUnlocks(shop.store()), p.bought ? 2 : 1);
    const auto unlocks = shop.Events("skinUnlocked");
    ASSERT_EQ(unlocks.size(), p.bought ? 1u : 0u);
    if (!p.bought) return;
    // The event counts items from 1, so the slot is one less. A missing number would give -1.
    const int index = unlocks[0]->params.IntValue("indexNumber").value_or(0) - 1;
    EXPECT_TRUE(panel->IsUnlocked(index));
    EXPECT_EQ(unlocks[0]->params.StringValue("sub"), "hot");
    EXPECT_EQ(unlocks[0]->params.StringValue("purchaseType"), "coins");
    EXPECT_EQ(shop.store().GetInt("SelecetedDressCommon_", 0), index) << "the new dress is selected at once";
    EXPECT_TRUE(BorderGreen(*panel, index));
    EXPECT_FALSE(BorderGreen(*panel, 0));
}

// Only a video that was ready and ran to its end unlocks a dress. In each case the coins and the
// coin price stay as they were.
TEST(ShopCoinTier, VideoUnlockChargesNothingAndSaysRv) {
    struct Case {
        const char* name;
        bool ready;
        bool completed;
        bool unlocks;
    };
    for (const Case c : {Case{"completed", true, true, true}, Case{"closedEarly", true, false, false},
                         Case{"noVideoReady", false, true, false}}) {
        SCOPED_TRACE(c.name);
        ShopTestLevel shop([](engine::SettingsStore& s) { s.SetInt("coins", 1000); });
        shop.sdk().SetRewardedReady(c.ready);
        shop.NextVideo(c.completed);
        // The button accepts the press even when no video is ready; that case answers with the
        // notice checked below.
        ASSERT_TRUE(shop.Press("OnRandomUnlock_Video_ButtonPress"));
        shop.FinishFlash();
        EXPECT_EQ(shop.Coins(), 1000);
        EXPECT_EQ(shop.store().GetInt("commonDressCost", 300), 300);
        EXPECT_EQ(CommonUnlocks(shop.store()), c.unlocks ? 2 : 1);
        const auto unlocks = shop.Events("skinUnlocked");
        ASSERT_EQ(unlocks.size(), c.unlocks ? 1u : 0u);
        if (c.unlocks) {
            EXPECT_EQ(unlocks[0]->params.StringValue("purchaseType"), "Rv");
        }
        EXPECT_EQ(InGameUI::instance->menuNoAds->gameObject().parent()->activeSelf(), !c.ready)
            << "the no-video notice shows only when no video is ready";
    }
}

TEST(ShopCoinTier, RareVideoPaysItsPriceAndDoublesItUpToTheLargestInt) {
    struct Case {
        const char* name;
        int coins;
        int storedVideoPrice;  // 0: none stored
        int coinsAfterTwo;
        int videoPriceAfterTwo;
    };
    // The first video pays 200 and doubles its price to 400, the second pays 400: 10 + 200 + 400 =
    // 610, and the price ends at 800. Near the top, 10 + (kMax - 5) would overflow, so the coins
    // and the price both stop at kMax and stay there after the second video.
    for (const Case c : {Case{"200then400", 10, 0, 610, 800}, Case{"nearTheTop", 10, kMax - 5, kMax, kMax}}) {
        SCOPED_TRACE(c.name);
        ShopTestLevel shop([&](engine::SettingsStore& s) {
            s.SetInt("coins", c.coins);
            if (c.storedVideoPrice) s.SetInt("videoPrice", c.storedVideoPrice);
        });
        ASSERT_TRUE(shop.Press("OnRareButtonPress"));
        ASSERT_TRUE(shop.Press("OnRandomUnlock_Video_ButtonPress"));
        // Lets the first reward and its price change arrive before the second press, which has to
        // pay the doubled amount.
        shop.world().Step(2);
        ASSERT_TRUE(shop.Press("OnRandomUnlock_Video_ButtonPress"));
        shop.world().Step(2);
        EXPECT_EQ(shop.Coins(), c.coinsAfterTwo);
        EXPECT_EQ(shop.store().GetInt("coins", -1), c.coinsAfterTwo);
        EXPECT_EQ(shop.store().GetInt("videoPrice", 200), c.videoPriceAfterTwo);
        EXPECT_EQ(shop.Events("skinUnlocked").size(), 0u) << "the rare video pays, it unlocks nothing";
    }
}

TEST(ShopCoinTier, NothingLeftToUnlockChargesNothingAndEnds) {
    // Five common dresses owned; the sixth arrives from elsewhere while the shop is open.
    ShopTestLevel shop([](engine::SettingsStore& s) {
        s.SetInt("coins", 5000);
        for (int i = 1; i < 5; ++i) s.SetInt("Dress_CommonUnLocked" + std::to_string(i), i);
    });
    // Written after the shop was built, so the button still accepts the press and the purchase
    // itself has to find that nothing is locked.
    shop.store().SetInt("Dress_CommonUnLocked5", 5);
    ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
    shop.FinishFlash();
    EXPECT_EQ(shop.Coins(), 5000);
    EXPECT_EQ(shop.store().GetInt("commonDressCost", 300), 300);
    EXPECT_EQ(shop.Events("skinUnlocked").size(), 0u);
    // Makes the panel look at its state again; that is when the finished tier takes its buttons
    // away.
    shop.Find<Dress_CommonShopePanel>()->CheckCoin();
    EXPECT_FALSE(shop.Find<Dress_CommonShopePanel>()->randomButton->activeSelf())
        << "a complete tier hides its buttons";
}

TEST(ShopCoinTier, ASecondPurchaseForTheLastDressIsRefusedDuringTheFlash) {
    ShopTestLevel shop([](engine::SettingsStore& s) {
        s.SetInt("coins", 5000);
        // Slot 0 is owned from the start and this loop adds 1 to 4, which leaves slot 5 as the
        // only dress to buy.
        for (int i = 1; i < 5; ++i) s.SetInt("Dress_CommonUnLocked" + std::to_string(i), i);
    });
    ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
    // The result of this press is left unchecked, since a refusal may come from the button or from
    // the purchase. What counts is that the coins fall by 300 once: 5000 to 4700.
    shop.Press("OnRandomUnlock_Coins_ButtonPress");
    EXPECT_EQ(shop.Coins(), 5000 - 300) << "only the one locked dress is paid for";
    shop.FinishFlash();
    EXPECT_EQ(CommonUnlocks(shop.store()), 6);
    EXPECT_EQ(shop.Events("skinUnlocked").size(), 1u);
}

// The payment is taken at the press, 400 - 300 = 100, so leaving during the flash must not cost
// the player the dress. The two unlocks counted are slot 0 and the paid one.
TEST(ShopCoinTier, ClosingTheShopDuringTheFlashStillUnlocksWhatWasPaid) {
    ShopTestLevel shop([](engine::SettingsStore& s) { s.SetInt("coins", 400); });
    ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
    ASSERT_TRUE(shop.Press("OnShopCloseButtonPress"));
    shop.FinishFlash();
    EXPECT_EQ(shop.Coins(), 100);
    EXPECT_EQ(CommonUnlocks(shop.store()), 2);
    EXPECT_EQ(shop.Events("skinUnlocked").size(), 1u);
}

TEST(ShopCoinTier, HairCommonPurchaseUsesItsOwnKeys) {
    ShopTestLevel shop([](engine::SettingsStore& s) { s.SetInt("coins", 300); });
    ASSERT_TRUE(shop.Press("hairButton"));
    ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
    EXPECT_EQ(shop.Coins(), 0);
    // Hair keeps its price under its own key and doubles it on its own, so buying hair does not
    // make dresses dearer.
    EXPECT_EQ(shop.store().GetInt("commonHairCost", 300), 600);
    EXPECT_EQ(shop.Find<Hair_CommonShopePanel>()->priceText->text, "600");
    shop.FinishFlash();
    const auto unlocks = shop.Events("skinUnlocked");
    ASSERT_EQ(unlocks.size(), 1u);
    EXPECT_EQ(unlocks[0]->params.StringValue("ItemType"), "hair");
    const int index = unlocks[0]->params.IntValue("indexNumber").value_or(0) - 1;
    EXPECT_EQ(shop.store().GetInt("hair_CommonUnLocked" + std::to_string(index), 0), index);
    EXPECT_EQ(shop.store().GetInt("hairSelected_", 0), index);
    // The fallback is 0, so -1 must really have been stored: choosing a common style clears the
    // epic selection.
    EXPECT_EQ(shop.store().GetInt("hairEpicSelected_", 0), -1);
}

// Leaves the panel while a video is still running, by closing the shop or by switching tier, then
// delivers the result. The unlock must be stored and logged although the panel is out of view, and
// the slots must show it when the panel is opened again.
TEST(ShopCoinTier, AVideoThatEndsAfterThePanelWasLeftStillUnlocksAndShowsWhenItOpens) {
    using Panel = CoinTierPanel* (*)(ShopTestLevel&);
    struct Case {
        const char* name;
        int gender;
        const char* category;  // the shop's category button; empty: dresses, shown first
        Panel panel;
        const char* leave;  // how the panel is left while the video plays
    };
    // The written return type is needed: a lambda returning the derived pointer would not convert
    // to the Panel function pointer.
    const Panel girlDress = [](ShopTestLevel& s) -> CoinTierPanel* { return s.Find<Dress_CommonShopePanel>(); };
    const Panel girlHair = [](ShopTestLevel& s) -> CoinTierPanel* { return s.Find<Hair_CommonShopePanel>(); };
    const Panel boyDress = [](ShopTestLevel& s) -> CoinTierPanel* { return s.Find<Boy_Dress_CommonShopePanel>(); };
    const Panel boyHair = [](ShopTestLevel& s) -> CoinTierPanel* { return s.Find<Boy_Hair_CommonShopePanel>(); };
    const char* close = "OnShopCloseButtonPress";
    for (const Case& c :
         {Case{"girlDressClosed", 0, "", girlDress, close}, Case{"girlHairClosed", 0, "hairButton", girlHair, close},
          Case{"boyDressClosed", 1, "", boyDress, close}, Case{"boyHairClosed", 1, "hairButton", boyHair, close},
          Case{"girlDressOtherTier", 0, "", girlDress, "OnRareButtonPress"},
          Case{"boyHairOtherTier", 1, "hairButton", boyHair, "OnEpicButtonPress"}}) {
        SCOPED_TRACE(c.name);
        ShopTestLevel shop([&](engine::SettingsStore& s) { s.SetInt("genders", c.gender); });
        // Counts as a success without pressing anything when the case names no category button. It
        // is used again for the way back in.
        const auto openCategory = [&] { return !*c.category || shop.Press(c.category); };
        ASSERT_TRUE(openCategory());
        // Has to come before the press, so that the result stays pending while the panel is left.
        // DeliverPending then hands it over.
        shop.sdk().HoldRewardedResults(true);
        ASSERT_TRUE(shop.Press("OnRandomUnlock_Video_ButtonPress"));
        ASSERT_TRUE(shop.Press(c.leave));
        shop.sdk().DeliverPending();
        shop.world().Step(2);

        const auto unlocks = shop.Events("skinUnlocked");
        ASSERT_EQ(unlocks.size(), 1u) << "a video watched to the end pays";
        EXPECT_EQ(unlocks[0]->params.StringValue("purchaseType"), "Rv");
        const std::vector<std::string> names = shop.sdk().EventNames();
        ASSERT_GE(names.size(), 2u);
        // The watched video is logged directly before the unlock it paid for, and nothing is
        // logged after that.
        EXPECT_EQ(names[names.size() - 2], "rvWatched");
        EXPECT_EQ(names.back(), "skinUnlocked");
        const int index = unlocks[0]->params.IntValue("indexNumber").value_or(0) - 1;
        CoinTierPanel* panel = c.panel(shop);
        ASSERT_NE(panel, nullptr);
        // Slot 0 is never up for unlocking, so a real result is at least 1. This also catches the
        // -1 that a missing number would give.
        ASSERT_GT(index, 0);
        EXPECT_TRUE(panel->IsUnlocked(index));

        // This compares pointers, not text. It works because the closing cases were built from the
        // same close variable; a separately written literal need not have the same address.
        if (c.leave == close) {
            ASSERT_TRUE(shop.Press("OnShopButtonPress"));
        }
        ASSERT_TRUE(openCategory());
        // Needed for the cases that left for another tier, which would otherwise not have the
        // common panel in front.
        ASSERT_TRUE(shop.Press("OnCommonButtonPress"));
        ASSERT_TRUE(panel->gameObject().activeInHierarchy());
        EXPECT_FALSE(ShopSlots::Child(panel->Slot(index), 0)->activeSelf()) << "the lock cover is gone";
        EXPECT_TRUE(ShopSlots::Child(panel->Slot(index), 1)->activeSelf()) << "the icon shows";
        EXPECT_TRUE(BorderGreen(*panel, index)) << "the new item is the selected one";
    }
}
