/*
 * Plays the shop inside the test process, tapping buttons on a TestWorld and reading the store,
 * the game instances and the recorded SDK events directly. Tap carries out each step, and Names
 * filters the analytics for the final comparison. The steps depend on each other: coins are stored
 * before the boot, and the star dress is selected only after its videos have unlocked it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameBuildList.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/shell/Charactermanager.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// The shop of a level scene played with the finger: every step is a tap on the centre of the
// button as the player sees it.
namespace {

// Returns false only when the button is missing. True does not prove that the press had an effect,
// so the test checks the results itself.
bool Tap(TestWorld& world, const std::string& name) {
    engine::Button* button = engine::EventSystem::Current().FindButton(name);
    if (!button) return false;
    const glm::vec2 at = engine::EventSystem::ButtonCentre(*button);
    world.Press(at.x, at.y);
    world.Step(2);
    world.Release();
    world.Step(3);
    return true;
}

std::vector<std::string> Names(const engine::RecordingSdk& sdk) {
    std::vector<std::string> names;
    for (const std::string& name : sdk.EventNames())
        if (name == "rvImpression" || name == "skinUnlocked") names.push_back(name);
    return names;
}

}  // namespace

TEST(ShopLevel, BuyADressWatchVideosForAStarDressWearItAndCloseAsTheBoy) {
    TestWorld world(MakeGameBuildList());
    world.store().SetInt("coins", 350);
    ASSERT_TRUE(world.Boot(2));
    world.Step(3);
    // Drops what booting logged, so that the list compared at the end starts with the opening of
    // the shop.
    world.sdk().ClearRecords();

    ASSERT_TRUE(Tap(world, "OnShopButtonPress"));
    ASSERT_TRUE(Tap(world, "OnRandomUnlock_Coins_ButtonPress"));
    world.StepSeconds(1.0f);
    EXPECT_EQ(InGameUI::instance->coins, 50);
    int bought = -1;
    for (int i = 1; i < 6; ++i)
        if (world.store().GetInt("Dress_CommonUnLocked" + std::to_string(i), 0) == i) bought = i;
    ASSERT_GT(bought, 0);
    // Buying also puts the dress on; selecting the star dress later resets this key to -1.
    EXPECT_EQ(world.store().GetInt("SelecetedDressCommon_", 0), bought);

    ASSERT_TRUE(Tap(world, "OnEpicButtonPress"));
    // Tap's five steps are the whole wait between videos, and the third video completes the
    // unlock.
    for (int video = 0; video < 3; ++video) ASSERT_TRUE(Tap(world, "OnWatchVideoButtonPress_0")) << video;
    EXPECT_EQ(world.store().GetInt("Dress_EpicUnLocked0", -1), 0);
    ASSERT_TRUE(Tap(world, "OnSelectPlayerButtonPress_0"));
    ASSERT_TRUE(Tap(world, "OnCharcterSlection_1"));
    ASSERT_TRUE(Tap(world, "OnShopCloseButtonPress"));

    engine::SettingsStore& store = world.store();
    EXPECT_EQ(store.GetInt("coins", -1), 50);
    EXPECT_EQ(store.GetInt("commonDressCost", -1), 600);
    EXPECT_EQ(store.GetInt("Dress_CommonUnLocked" + std::to_string(bought), -1), bought);
    EXPECT_EQ(store.GetInt("DressEpicIncreament0", -1), 3);
    EXPECT_EQ(store.GetInt("SelecetedDressEpic_", -1), 0);
    EXPECT_EQ(store.GetInt("SelecetedDressCommon_", 0), -1);
    EXPECT_EQ(store.GetInt("SelecetedDressRare_", 0), -1);
    EXPECT_EQ(store.GetInt("genders", 0), 1);
    EXPECT_TRUE(Charactermanager::Instance->isMale);
    EXPECT_TRUE(world.Find("startScreen")->activeSelf());

    // Opening logs the hot offer, the purchase its unlock, the star tab one offer per locked
    // star dress, the videos the unlock.
    std::vector<std::string> expected{"rvImpression", "skinUnlocked"};
    expected.insert(expected.end(), 6, "rvImpression");
    expected.push_back("skinUnlocked");
    EXPECT_EQ(Names(world.sdk()), expected);
}
