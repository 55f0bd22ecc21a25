/*
 * Checks that the ad manager, the analytics bridge and the background controller of the first
 * level outlive level loads, while duplicates brought by later levels disappear. A census of
 * instances and object counts is taken after the boot and again after each load, and the two are
 * compared. The number of SDK subscriptions shows whether a duplicate left a listener behind. The
 * banner tests then follow one status event to the controller and make sure that its subscription
 * ends together with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneAccess.h"
#include "engine/ui/RectTransform.h"
#include "game/services/BackgroundController.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"
#include "tests/game/services/ServicesTestScene.h"

using namespace engine;

namespace {

// The persistent services as seen right now: the instance each class claims and how many
// objects of it exist anywhere.
struct ServiceCensus {
    // These pointers serve for identity checks only. A census taken earlier may outlive the
    // objects it names, so they should not be followed.
    Object* ads;
    Object* bridge;
    Object* background;
    std::size_t adCount;
    std::size_t bridgeCount;
    std::size_t backgroundCount;

    static ServiceCensus Take() {
        return {admanager::Instance.get(),
                pluginScript::Instance.get(),
                BackgroundController::Instance.get(),
                FindObjectsOfType<admanager>(true).size(),
                FindObjectsOfType<pluginScript>(true).size(),
                FindObjectsOfType<BackgroundController>(true).size()};
    }
};

}  // namespace

TEST(ServicesLifetime, FirstServicesSurviveEveryLevelLoadAndCopiesRemoveThemselves) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    const ServiceCensus first = ServiceCensus::Take();
    ASSERT_NE(first.ads, nullptr);
    ASSERT_NE(first.bridge, nullptr);
    ASSERT_NE(first.background, nullptr);
    EXPECT_EQ(world->sdk().SubscriptionCount(), 1u) << "the banner listener";

    // Each of these levels brings its own services, so every load creates duplicates that have to
    // go. The last stop returns to the boot scene, which must not replace the survivors with its
    // own set either.
    for (int level : {ServicesTestLevels::bonus, ServicesTestLevels::otherNormal, ServicesTestLevels::normal}) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Runs two frames, which gives the duplicates time to be removed before they are counted.
        LoadServicesLevel(*world, level);
        const ServiceCensus now = ServiceCensus::Take();
        EXPECT_EQ(now.ads, first.ads);
        EXPECT_EQ(now.bridge, first.bridge);
        EXPECT_EQ(now.background, first.background);
        EXPECT_EQ(now.adCount, 1u);
        EXPECT_EQ(now.bridgeCount, 1u);
        EXPECT_EQ(now.backgroundCount, 1u);
        EXPECT_EQ(world->sdk().SubscriptionCount(), 1u) << "copies subscribe nothing";
    }
}

TEST(ServicesLifetime, LevelWithoutServicesKeepsThoseOfAnEarlierLevel) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    const ServiceCensus first = ServiceCensus::Take();
    // This level builds no services, so the instances found afterwards can only be those of the
    // first level.
    LoadServicesLevel(*world, ServicesTestLevels::withoutServices);
    const ServiceCensus now = ServiceCensus::Take();
    EXPECT_EQ(now.ads, first.ads);
    EXPECT_EQ(now.bridge, first.bridge);
    EXPECT_EQ(now.background, first.background);
}

TEST(BackgroundControllerBanner, BannerChangesReachTheHandlerAndLeaveTheBackgroundAlone) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    BackgroundController* controller = BackgroundController::Instance.get();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->backgroundRect) << "taken from the wired image at creation";
    RectTransform& rect = *controller->backgroundRect;
    // Position and size are copied before the event; reading them through the reference later
    // would compare the rectangle with itself.
    const glm::vec2 position = rect.anchoredPosition;
    const glm::vec2 size = rect.sizeDelta;
    const bool shown = controller->backgroundImage->activeSelf();

    world->sdk().RaiseBannerStatus(96.0f);

    // Proves that the event arrived. Without this check the unchanged layout below would also pass
    // if nobody had listened.
    EXPECT_EQ(controller->lastBannerHeight(), 96.0f);
    EXPECT_EQ(rect.anchoredPosition, position);
    EXPECT_EQ(rect.sizeDelta, size);
    EXPECT_EQ(controller->backgroundImage->activeSelf(), shown);
}

TEST(BackgroundControllerBanner, DestroyedControllerUnsubscribes) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    // Fixes the starting point, so that the zero below is known to come from the destruction.
    ASSERT_EQ(world->sdk().SubscriptionCount(), 1u);
    Destroy(&BackgroundController::Instance->gameObject());
    // Destruction completes within a frame, so the subscription count is read only after one has
    // run.
    world->Step();
    EXPECT_EQ(world->sdk().SubscriptionCount(), 0u);
    world->sdk().RaiseBannerStatus(50.0f);  // nobody listens; nothing breaks
    EXPECT_FALSE(world->log().Contains("failed"));
}
