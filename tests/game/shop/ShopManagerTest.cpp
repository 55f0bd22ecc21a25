/*
 * Drives the shop as a whole: opening it, switching category and tier tabs, changing character and
 * closing it. A table of cases checks which offer impressions the last press logs for a given
 * store, and the other tests look at which halves, panels and buttons are shown and which labels
 * are kept. State passes between the parts through the settings store, the shop manager's single
 * instance and the recorded analytics events, so presets go into the store before the level boots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBuildList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/shell/Charactermanager.h"
#include "game/shop/Boy_ShopManager.h"
#include "game/shop/ShopBanner.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPanels.h"
#include "game/shop/ShopTabControllers.h"
#include "game/ui/InGameUI.h"
#include "tests/game/shop/ShopTestLevel.h"

// Opening, closing and the offer impressions of the shop managers and their tab controllers.
namespace {

// Items here are the one-based numbers used in the event names: prefix Girl_Dress_StarShop_ with 2
// gives Girl_Dress_StarShop_2_Unlock.
std::vector<std::string> Numbered(const std::string& prefix, std::vector<int> items) {
    std::vector<std::string> out;
    for (int n : items) out.push_back(prefix + std::to_string(n) + "_Unlock");
    return out;
}

struct Impressions {
    const char* name;
    // Written to the genders key: 0 is the girl, 1 the boy.
    int gender;
    std::vector<std::pair<std::string, int>> unlocked;  // key and item
    std::vector<std::string> presses;                   // after opening
    std::vector<std::string> expected;                  // logged by the last press
};

void PrintTo(const Impressions& c, std::ostream* out) { *out << c.name; }

class ShopImpressions : public ::testing::TestWithParam<Impressions> {};

}  // namespace

// Tiers sold by random unlock log one UnlockRandom offer, while video tiers log one offer per item
// still locked. The store counts items from 0 and the names from 1: owning epic dresses 0 and 4
// takes out numbers 1 and 5, leaving 2, 3, 4 and 6. With six owned nothing is logged, and the rare
// hair tab logs nothing either.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopImpressions,
    ::testing::Values(Impressions{"openingOnTheHotDresses", 0, {}, {}, {"Girl_Dress_HotShop_UnlockRandom"}},
                      Impressions{"starDressesWithTwoOwned",
                                  0,
                                  {{"Dress_EpicUnLocked", 0}, {"Dress_EpicUnLocked", 4}},
                                  {"OnEpicButtonPress"},
                                  Numbered("Girl_Dress_StarShop_", {2, 3, 4, 6})},
                      Impressions{"starDressesAllOwned",
                                  0,
                                  {{"Dress_EpicUnLocked", 0},
                                   {"Dress_EpicUnLocked", 1},
                                   {"Dress_EpicUnLocked", 2},
                                   {"Dress_EpicUnLocked", 3},
                                   {"Dress_EpicUnLocked", 4},
                                   {"Dress_EpicUnLocked", 5}},
                                  {"OnEpicButtonPress"},
                                  {}},
                      Impressions{
                          "trendyDresses", 0, {}, {"OnRareButtonPress"}, {"Girl_Dress_TrendyShop_UnlockRandom"}},
                      Impressions{"hairCategory", 0, {}, {"hairButton"}, {"Girl_Hair_HotShop_UnlockRandom"}},
                      Impressions{"rareHairLogsNothing", 0, {}, {"hairButton", "OnRareButtonPress"}, {}},
                      Impressions{"hats",
                                  0,
                                  {{"Access_Hats", 1}},
                                  {"accessButton", "OnRareButtonPress"},
                                  Numbered("Girl_Accessories_HatsShop_", {1, 3, 4, 5, 6})},
                      Impressions{"boyOpening", 1, {}, {}, {"Boy_Dress_HotShop_UnlockRandom"}},
                      Impressions{"boyStarHair",
                                  1,
                                  {{"Boy_Hair_EpicUnLocked", 5}},
                                  {"hairButton", "OnEpicButtonPress"},
                                  Numbered("Boy_Hair_StarShop_", {1, 2, 3, 4, 5})},
                      Impressions{"boyGlasses",
                                  1,
                                  {},
                                  {"accessButton", "OnEpicButtonPress"},
                                  Numbered("Boy_Accessories_GlassesShop_", {1, 2, 3, 4, 5, 6})}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(ShopImpressions, LogOneImpressionPerOfferInView) {
    const Impressions c = GetParam();
    ShopTestLevel shop(
        [&](engine::SettingsStore& s) {
            s.SetInt("genders", c.gender);
            // An item is owned when its key, ending in its index, holds that same index:
            // Dress_EpicUnLocked4 holds 4.
            for (const auto& [key, item] : c.unlocked) s.SetInt(key + std::to_string(item), item);
        },
        false);
    ASSERT_TRUE(shop.Press("OnShopButtonPress"));
    for (const std::string& press : c.presses) {
        // Clearing before each press leaves just the last press's records. A row without presses
        // keeps those of the opening.
        shop.sdk().ClearRecords();
        ASSERT_TRUE(shop.Press(press)) << press;
    }
    EXPECT_EQ(shop.Impressions(), c.expected);
}

TEST(ShopManagers, EverySceneStartsTheCategoriesOnTheirCommonLabels) {
    ShopTestLevel shop(
        [](engine::SettingsStore& s) {
            for (const char* prefix : {"", "Boy_"}) {
                // Labels other than the starting ones, so the checks below fail unless start-up
                // overwrites them.
                s.SetString(std::string(prefix) + "DressImpression", "Star");
                s.SetString(std::string(prefix) + "HairImpression", "Star");
                s.SetString(std::string(prefix) + "AccessImpression", "Glasses");
            }
        },
        false);
    for (const char* prefix : {"", "Boy_"}) {
        EXPECT_EQ(shop.store().GetString(std::string(prefix) + "DressImpression", ""), "Hot");
        EXPECT_EQ(shop.store().GetString(std::string(prefix) + "HairImpression", ""), "Hot");
        EXPECT_EQ(shop.store().GetString(std::string(prefix) + "AccessImpression", ""), "Shoes");
    }
    EXPECT_TRUE(shop.Events("rvImpression").empty()) << "the start-up choice of the common tabs logs nothing";
}

TEST(ShopManagers, TheRareHairTabKeepsTheStoredLabel) {
    ShopTestLevel shop;
    ASSERT_TRUE(shop.Press("hairButton"));
    // The star tab stores Star; the rare tab pressed next must leave it there.
    ASSERT_TRUE(shop.Press("OnEpicButtonPress"));
    ASSERT_TRUE(shop.Press("OnRareButtonPress"));
    EXPECT_EQ(shop.store().GetString("HairImpression", ""), "Star");
    // Shows that the rare tab did open, so the unchanged label isn't the result of a press that
    // went nowhere.
    EXPECT_TRUE(shop.Find<Hair_RareShopePanel>()->gameObject().activeInHierarchy());
}

TEST(ShopManagers, OpeningShowsTheHalfOfTheCurrentCharacterInPlaceOfTheStartScreen) {
    ShopTestLevel shop;
    ShopManager& manager = *ShopManager::instance;
    // What is shown is checked through the whole parent chain; for what is hidden, the object's
    // own flag is enough.
    EXPECT_TRUE(manager.girl_ShopPanel->activeInHierarchy());
    EXPECT_TRUE(manager.girl_bannerPanle->activeInHierarchy());
    EXPECT_FALSE(manager.boy_ShopPanel->activeSelf());
    EXPECT_FALSE(shop.Object("startScreen")->activeSelf());
    // The constructor clears the start-up records before it opens the shop, so the one interaction
    // is the opening press.
    EXPECT_EQ(shop.Events("ui_Interaction").size(), 1u);

    ASSERT_TRUE(shop.Press("OnCharcterSlection_1"));
    EXPECT_TRUE(manager.boy_ShopPanel->activeInHierarchy());
    EXPECT_FALSE(manager.girl_ShopPanel->activeSelf());
    EXPECT_FALSE(Charactermanager::Instance->isMale) << "the body changes only when the shop closes";
}

TEST(ShopManagers, ClosingAfterChoosingTheBoyShowsHimAtOnce) {
    ShopTestLevel shop;
    ASSERT_TRUE(shop.Press("OnCharcterSlection_1"));
    ASSERT_TRUE(shop.Press("OnShopCloseButtonPress"));
    ShopManager& manager = *ShopManager::instance;
    for (const auto* half :
         {&manager.girl_ShopPanel, &manager.boy_ShopPanel, &manager.girl_bannerPanle, &manager.boy_bannerPanle})
        EXPECT_FALSE((*half)->activeSelf());
    EXPECT_TRUE(shop.Object("startScreen")->activeSelf());
    EXPECT_TRUE(Charactermanager::Instance->isMale);
    EXPECT_EQ(shop.store().GetInt("genders", 0), 1);
    EXPECT_TRUE(InGameUI::instance->womenButton->activeSelf());
    EXPECT_FALSE(InGameUI::instance->menButton->activeSelf());
}

TEST(ShopManagers, ClosingInAFightOnlyLevelShowsTheGiftFigureOfTheCharacter) {
    for (const int gender : {0, 1}) {
        // ShopTestLevel is tied to scene 2, so this test boots scene 14 by itself and writes the
        // character to the store before the boot.
        TestWorld world(MakeGameBuildList());
        world.store().SetInt("genders", gender);
        ASSERT_TRUE(world.Boot(14));
        world.Step(3);
        // Called directly, with the shop never opened: closing alone has to bring up the figure.
        ShopManager::instance->OnShopCloseButtonPress();
        auto* figure = world.FindComponent<BonusUnlockingData>();
        ASSERT_NE(figure, nullptr);
        // Child 0 is the girl's figure and child 1 the boy's, and exactly one is shown.
        EXPECT_EQ(figure->gameObject().child(0)->activeSelf(), gender == 0);
        EXPECT_EQ(figure->gameObject().child(1)->activeSelf(), gender == 1);
    }
}

TEST(ShopManagers, ACategoryTabShowsItsCategoryAndSlidesOut) {
    ShopTestLevel shop;
    ASSERT_TRUE(shop.Press("hairButton"));
    // The tabs slide over time; the positions are compared once the movement has had 0.6 seconds
    // to finish.
    shop.world().StepSeconds(0.6f);
    ShopManager& manager = *ShopManager::instance;
    EXPECT_TRUE(manager.hairButton->child(0)->activeSelf());
    EXPECT_FALSE(manager.dressButton->child(0)->activeSelf());
    EXPECT_TRUE(shop.Find<Hair_ShopManager>()->gameObject().activeInHierarchy());
    EXPECT_FALSE(shop.Find<Dress_ShopManager>()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(manager.hairButton->GetComponent<engine::RectTransform>()->anchoredPosition.x, ShopBanner::kOutX);
    EXPECT_FLOAT_EQ(manager.dressButton->GetComponent<engine::RectTransform>()->anchoredPosition.x,
                    ShopBanner::kRestingX);
    // The chosen category's number, held by ShopBanner itself and not by one tab: hair is 1.
    EXPECT_EQ(ShopBanner::no, 1);
}

TEST(ShopManagers, TheChosenTierTabTakesThePressedColours) {
    ShopTestLevel shop;
    ASSERT_TRUE(shop.Press("OnRareButtonPress"));
    auto* tabs = shop.Find<Dress_ShopManager>();
    // The tier tabs are coloured in two places, the button's image and the text in its child 0; a
    // tab not chosen goes back to commonColor and white text.
    EXPECT_EQ(tabs->rareButton->GetComponent<engine::Image>()->color, tabs->pressedColor);
    EXPECT_EQ(tabs->commonButton->GetComponent<engine::Image>()->color, tabs->commonColor);
    EXPECT_EQ(tabs->rareButton->child(0)->GetComponent<engine::Text>()->color, tabs->TextColor);
    EXPECT_EQ(tabs->commonButton->child(0)->GetComponent<engine::Text>()->color, glm::vec4(1.0f));
    EXPECT_FALSE(tabs->common->activeSelf());
    EXPECT_TRUE(tabs->rare->activeSelf());
    // Unlike the rare hair tab, the rare dress tab stores a label of its own.
    EXPECT_EQ(shop.store().GetString("DressImpression", ""), "Trendy");
}
