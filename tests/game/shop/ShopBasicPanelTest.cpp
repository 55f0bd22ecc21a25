/*
 * Exercises the basic shop panels in two ways. The rare hair tier is driven through button presses
 * in a ShopTestLevel and compared with the shared coins, the store and the look of its slots. The
 * accessory panels are assembled by hand with BasicAccessoryPanel and called directly, which needs
 * a ShopTestLevel to exist first because the objects are created in its running world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopTabControllers.h"
#include "game/ui/InGameUI.h"
#include "tests/game/shop/ShopTestLevel.h"

// The basic panels: the rare hair tier spends the shared balance; the basic accessory panels
// keep a count of their own that never reaches it.
namespace {

// An unlocked slot stores its own index under its key. The fallback of -1 keeps a missing key from
// counting, slot 0 included. The prefix selects the boy's keys, which start with "Boy_".
int RareHairUnlocks(engine::SettingsStore& store, const std::string& prefix = "") {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += store.GetInt(prefix + "Hair_RareUnLocked" + std::to_string(i), -1) == i;
    return n;
}

// A basic accessory panel built as a scene would: six slots (child 1 the marker or lock overlay
// with its watched and needed texts), under a tab controller that knows the shop.
template <typename Panel>
Panel& BasicAccessoryPanel(engine::GameObject*& shopScreen) {
    // shopScreen is an output: it receives the object that the tab controller holds as its shop,
    // so a test can see whether the panel closed it. The controller and its shop are set up before
    // the panel is added underneath.
    engine::GameObject* tabsObject = engine::CreateObject("Access_ShopManager");
    auto* tabs = tabsObject->AddComponent<Access_ShopManager>();
    shopScreen = engine::CreateObject("shop");
    tabs->shop = shopScreen;
    engine::GameObject* node = tabsObject->AddChild("panel");
    auto* panel = node->AddComponent<Panel>();
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* slot = node->AddChild("slot" + std::to_string(i));
        slot->AddComponent<engine::Button>()->interactable = false;
        slot->AddChild("cover");
        engine::GameObject* marker = slot->AddChild("marker");
        // The count is kept as text: with 0 watched and 2 needed, the second press on a slot is
        // the one that unlocks it.
        marker->AddChild("watched")->AddComponent<engine::Text>()->text = "0";
        marker->AddChild("needed")->AddComponent<engine::Text>()->text = "2";
        slot->AddChild("border")->SetActive(false);
        panel->commonList.emplace_back(slot);
    }
    return *panel;
}

}  // namespace

TEST(ShopBasicPanel, TheRareHairTierChargesTheSharedBalanceOnly) {
    struct Case {
        const char* name;
        int coins;
        int coinsAfter;
        int unlocks;
    };
    // The price is 500: 600 coins leave 100 and one unlock, while 499 is a single coin short and
    // must change nothing.
    for (const Case& c : {Case{"enough", 600, 100, 1}, Case{"tooFew", 499, 499, 0}}) {
        SCOPED_TRACE(c.name);
        ShopTestLevel shop([&](engine::SettingsStore& s) { s.SetInt("coins", c.coins); });
        ASSERT_TRUE(shop.Press("hairButton"));
        ASSERT_TRUE(shop.Press("OnRareButtonPress"));
        ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
        shop.FinishFlash();
        EXPECT_EQ(shop.Coins(), c.coinsAfter);
        EXPECT_EQ(shop.store().GetInt("coins", -1), c.coinsAfter) << "live and stored balance together";
        EXPECT_EQ(RareHairUnlocks(shop.store()), c.unlocks);
        EXPECT_TRUE(shop.Events("skinUnlocked").empty()) << "the basic panels log nothing";
        // Coins won meanwhile (a level reward, another panel) are not overwritten by a stale copy.
        auto* rare = shop.Find<Hair_RareShopePanel>();
        // Gives the panel a chance to take a copy of the balance before the live one grows by
        // 1000. If the video press then wrote such a copy back, the 1000 would be lost; in the
        // first case 100 must become 1100.
        rare->CheckCoin();
        InGameUI::instance->coins += 1000;
        rare->OnRandomUnlock_Video_ButtonPress();  // this tier pays nothing without a video
        EXPECT_EQ(shop.Coins(), c.coinsAfter + 1000);
    }
}

TEST(ShopBasicPanel, AnOwnedRareHairStyleLooksOwnedLikeTheCoinTiers) {
    struct Case {
        const char* name;
        int gender;
        bool boughtNow;  // else owned from the store
    };
    for (const Case& c : {Case{"girlStored", 0, false}, Case{"girlBought", 0, true}, Case{"boyStored", 1, false},
                          Case{"boyBought", 1, true}}) {
        SCOPED_TRACE(c.name);
        const std::string prefix = c.gender ? "Boy_" : "";
        ShopTestLevel shop([&](engine::SettingsStore& s) {
            s.SetInt("genders", c.gender);
            // Exactly the price of one unlock, so a bought case ends with one owned style, just
            // like a stored one.
            s.SetInt("coins", 500);
            if (!c.boughtNow) s.SetInt(prefix + "Hair_RareUnLocked2", 2);
        });
        ASSERT_TRUE(shop.Press("hairButton"));
        ASSERT_TRUE(shop.Press("OnRareButtonPress"));
        if (c.boughtNow) {
            ASSERT_TRUE(shop.Press("OnRandomUnlock_Coins_ButtonPress"));
            shop.FinishFlash();
        }
        // The boy and girl panels are different classes, so one branch is cast to the shared base
        // to give the conditional a single type.
        const ShopPanel* panel = c.gender ? static_cast<const ShopPanel*>(shop.Find<Boy_Hair_RareShopePanel>())
                                          : shop.Find<Hair_RareShopePanel>();
        ASSERT_NE(panel, nullptr);
        ASSERT_EQ(RareHairUnlocks(shop.store(), prefix), 1);
        // With one style owned, the loop meets both looks: the owned slot shows its icon and can
        // be pressed, the others show the cover and cannot.
        for (int i = 0; i < panel->SlotCount(); ++i) {
            SCOPED_TRACE(i);
            const engine::GameObject* slot = panel->Slot(i);
            const bool owned = panel->IsUnlocked(i);
            EXPECT_EQ(slot->child(0)->activeSelf(), !owned) << "the lock cover";
            EXPECT_EQ(slot->child(1)->activeSelf(), owned) << "the icon";
            EXPECT_EQ(slot->GetComponent<engine::Button>()->interactable, owned);
        }
    }
}

TEST(ShopBasicPanel, AnAccessoryPanelSpendsItsOwnCountNeverTheGamesCoins) {
    ShopTestLevel shop([](engine::SettingsStore& s) { s.SetInt("coins", 5000); }, false);
    engine::GameObject* screen = nullptr;
    auto& panel = BasicAccessoryPanel<Access_CommonShopePanel>(screen);
    shop.world().Step(2);
    // Assigned after the panel has had its first steps, so 300 is the count that the press sees.
    panel.totalCoins = 300;
    // 300 - 250 = 50, so the panel's price is 250 and the second press has to be refused.
    panel.OnRandomUnlock_Coins_ButtonPress();
    EXPECT_EQ(panel.totalCoins, 50);
    EXPECT_EQ(shop.store().GetInt("totalCoins", -1), 50);
    panel.OnRandomUnlock_Coins_ButtonPress();  // 50 is below the price
    EXPECT_EQ(panel.totalCoins, 50);
    shop.FinishFlash();
    int unlocked = 0;
    for (int i = 1; i < 6; ++i) unlocked += panel.IsUnlocked(i);
    EXPECT_EQ(unlocked, 1) << "slot 0 counts as unlocked from the start; one more was bought";
    EXPECT_EQ(shop.Coins(), 5000);
    EXPECT_EQ(shop.store().GetInt("coins", -1), 5000);
}

TEST(ShopBasicPanel, TheEpicAccessoryPanelCountsPressesAndASecondPressClosesTheShop) {
    ShopTestLevel shop({}, false);
    engine::GameObject* screen = nullptr;
    auto& panel = BasicAccessoryPanel<Access_EpicShopePanel>(screen);
    shop.world().Step(2);
    // One of the two needed presses. The slot must stay locked until the next one.
    panel.OnWatchVideoButtonPress(3);
    EXPECT_FALSE(panel.IsUnlocked(3));
    panel.OnWatchVideoButtonPress(3);
    EXPECT_TRUE(panel.IsUnlocked(3));
    EXPECT_FALSE(panel.Slot(3)->child(1)->activeSelf()) << "the lock overlay is lifted";
    // There are six slots, so 9 is out of range. It must not count as a first selection either:
    // the next press, on slot 3, leaves the shop open and only its repeat closes it.
    panel.OnSelectPlayerButtonPress(9);  // past the list: ignored
    panel.OnSelectPlayerButtonPress(3);
    EXPECT_TRUE(screen->activeSelf());
    panel.OnSelectPlayerButtonPress(3);
    EXPECT_FALSE(screen->activeSelf());
}
