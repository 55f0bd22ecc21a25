/*
 * Checks the services inside the shipped scenes and not in generated test levels. The first test
 * goes from a fresh launch to a bonus fight and expects the right start events and the same three
 * service instances on both sides of the load. The second asks for a rewarded video when none is
 * ready and follows the refusal to the level's popup and to the analytics event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneAccess.h"
#include "game/services/BackgroundController.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/game/services/ServicesTestScene.h"

// The shipped level scenes: scene 2 is level 1, scene 6 a bonus fight.
namespace {
constexpr int kFirstLevelScene = 2;
constexpr int kBonusFightScene = 6;
}  // namespace

TEST(ShippedLevelServices, FirstLaunchThenABonusFightReachedByNext) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(kFirstLevelScene));
    world.Step();
    EXPECT_EQ(DescribeMissionEvents(world.sdk()),
              std::vector<std::string>{"missionStarted{missionType=level,missionID=1,missionStartedType=new}"});

    // Kept to compare identities after the load: the same addresses mean that the services were
    // carried over and not rebuilt.
    admanager* ads = admanager::Instance.get();
    pluginScript* bridge = pluginScript::Instance.get();
    BackgroundController* background = BackgroundController::Instance.get();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(bridge, nullptr);
    ASSERT_NE(background, nullptr);

    InGameUI& firstUi = *InGameUI::instance;
    // The win and the lines after it do the bookkeeping of Next by hand, so that the test can pick
    // the bonus scene itself. The reset to 0 has to follow the win, which stores its own
    // condition.
    firstUi.WinCondition();
    // With the counter at 1 the bonus fight reports mission 2.
    world.store().SetInt(PrefKeys::eventlevelnumber, 1);
    world.store().SetInt(PrefKeys::levelnumber, 2);
    firstUi.SetCondition(0);
    // Drops the events of the first level, leaving the bonus start as the only mission event to
    // compare.
    world.sdk().ClearRecords();

    world.engine().LoadScene(kBonusFightScene);
    world.Step(2);
    EXPECT_EQ(DescribeMissionEvents(world.sdk()),
              std::vector<std::string>{"missionStarted{missionType=bonus,missionID=2,missionStartedType=new}"});
    EXPECT_EQ(admanager::Instance.get(), ads);
    EXPECT_EQ(pluginScript::Instance.get(), bridge);
    EXPECT_EQ(BackgroundController::Instance.get(), background);
    // Equal instances alone would not reveal a leftover duplicate; the counts do.
    EXPECT_EQ(engine::FindObjectsOfType<admanager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<pluginScript>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<BackgroundController>(true).size(), 1u);
}

TEST(ShippedLevelServices, VideoButtonWithoutAVideoOpensTheLevelsPopup) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(kFirstLevelScene));
    world.Step();
    world.sdk().SetRewardedReady(false);
    world.sdk().ClearRecords();

    // The refusal is reported through the return value. The click is still logged, with adReady=0,
    // as the last check shows.
    EXPECT_FALSE(admanager::Instance->OnRewardButtonClicked("strengthButton_MainMenu", [](bool) {}));

    ASSERT_TRUE(InGameUI::instance->menuNoAds);
    // The animator sits inside the popup, so its parent is the object that has to be visible.
    // Asking for the hierarchy state also fails if something above the popup is inactive.
    EXPECT_TRUE(InGameUI::instance->menuNoAds->gameObject().parent()->activeInHierarchy());
    EXPECT_EQ(DescribeEvents(world.sdk()),
              std::vector<std::string>{"rvClicked{location=strengthButton_MainMenu,adReady=0,lastMissionID=1}"});
}
