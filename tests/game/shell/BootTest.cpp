#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/shell/LoadScene.h"
#include "game/shell/MainMenu.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Boots the game and steps until a level scene is active (or a generous frame budget runs out).
int BootToLevel(TestWorld& w) {
    w.Boot(SceneIndices::splash);
    for (int i = 0; i < 600 && SceneManager::activeSceneIndex() < SceneIndices::firstLevel; ++i) w.Step();
    return SceneManager::activeSceneIndex();
}

}  // namespace

TEST(Boot, FirstLaunchOpensTheFirstLevelAfterSplashAndLoading) {
    TestWorld w;
    EXPECT_EQ(BootToLevel(w), 2);
    ASSERT_EQ(w.sceneLoads().size(), 3u);
    EXPECT_EQ(w.sceneLoads()[0].index, 0);
    EXPECT_EQ(w.sceneLoads()[0].frame, 0);
    EXPECT_EQ(w.sceneLoads()[1].index, 1);
    EXPECT_EQ(w.sceneLoads()[1].frame, 151) << "2.5 s of splash from its first frame";
    EXPECT_GE(w.sceneLoads()[2].frame - w.sceneLoads()[1].frame, 61) << "at least 1 s of loading screen";
    EXPECT_EQ(w.store().GetInt(PrefKeys::looplevels, -1), -1) << "booting writes nothing";
}

TEST(Boot, StoredLevelSceneIsOpened) {
    for (int stored : {10, 30}) {
        TestWorld w;
        w.store().SetInt(PrefKeys::looplevels, stored);
        EXPECT_EQ(BootToLevel(w), stored);
    }
}

// Past the build list, or a boot scene that would load the loading screen again for ever.
TEST(Boot, DamagedStoredSceneFallsBackToTheFirstLevel) {
    for (int stored : {99, 31, 0, 1, -7}) {
        TestWorld w;
        w.store().SetInt(PrefKeys::looplevels, stored);
        EXPECT_EQ(BootToLevel(w), 2) << stored;
        EXPECT_EQ(w.log().Count("stored level scene " + std::to_string(stored) + " is not a level scene"), 1);
        EXPECT_EQ(w.store().GetInt(PrefKeys::looplevels, 0), stored) << "the stored value is left as it was";
    }
}

TEST(Boot, LoadingBarNeverMovesBackAndShowsFullNearTheEnd) {
    TestWorld w;
    w.Boot(SceneIndices::loading);
    Slider* bar = w.Find("loadingBar")->GetComponent<Slider>();
    ASSERT_NE(bar, nullptr);
    std::vector<float> values;
    for (int i = 0; i < 200 && SceneManager::activeSceneIndex() == SceneIndices::loading; ++i) {
        w.Step();
        if (SceneManager::activeSceneIndex() == SceneIndices::loading) {
            EXPECT_FLOAT_EQ(bar->maxValue(), 0.9f);
            values.push_back(bar->value());
        }
    }
    ASSERT_GT(values.size(), 60u);
    for (std::size_t i = 1; i < values.size(); ++i) ASSERT_GE(values[i], values[i - 1]) << "frame " << i;
    // The load reports 0.09 per stage. The last frame seen on the loading screen shows progress
    // 0.81, which already fills the bar; the stage before (0.72) does not.
    EXPECT_EQ(values.back(), MainMenu::barMaximum);
    EXPECT_NEAR(values[values.size() - 2], 0.8f, 1e-5f);
}

TEST(Boot, RedirectOpensTheLoadingScene) {
    BuildList list;
    list.Add(0, "Stray", [](Scene& s) { s.Create("Redirect")->AddComponent<LoadScene>(); });
    list.Add(1, "MainMenu", [](Scene& s) { s.Create("Menu"); });
    TestWorld w(std::move(list));
    w.Boot(0);
    w.Step();
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
}
