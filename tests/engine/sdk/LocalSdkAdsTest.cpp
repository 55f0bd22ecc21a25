/*
 * Drives the ad side of LocalSdk with simulated time: each test requests an ad, advances it with
 * Tick and looks at the overlay, the pause events and the rewarded results. Showing an ad raises
 * pause true at once, and its end, by time or by CloseAd, raises false. Rewarded results come only
 * from Tick, so a test has to tick once more after a close or a refusal before it can expect one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sdk/LocalSdk.h"

namespace engine {
namespace {

class LocalSdkAdsTest : public ::testing::Test {
protected:
    // The handler is subscribed in the body because sdk is declared before pauses: by then both
    // vectors exist.
    LocalSdkAdsTest() : sdk(Settings(), {}) {
        sdk.SubscribePauseMusic([this](bool pause) { pauses.push_back(pause); });
    }

    static LocalSdkSettings Settings() {
        LocalSdkSettings settings;
        settings.headless = true;
        settings.interstitialSeconds = 2.0f;
        settings.interstitialClosableAfterSeconds = 1.0f;
        settings.showsInterstitials = true;  // the overlay under test
        settings.rewardedSeconds = 5.0f;
        return settings;
    }

    // Ticks in fixed steps until the given time is covered. The small tolerance keeps rounding in
    // the summed t from causing one extra step; Run(4.75f) makes 19 ticks of 0.25.
    void Run(float seconds, float step = 0.25f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) sdk.Tick(step);
    }

    // The callback keeps a pointer to the fixture, so results gathers the outcomes of every video
    // in the test in delivery order.
    PublisherSdk::RewardedCallback Record() {
        return [this](bool success) { results.push_back(success); };
    }

    LocalSdk sdk;
    std::vector<bool> pauses;
    std::vector<bool> results;
};

TEST_F(LocalSdkAdsTest, ARewardedVideoThatRunsOutSucceeds) {
    ASSERT_TRUE(sdk.IsRewardedVideoReady("healthButton_MainMenu"));
    ASSERT_TRUE(sdk.ShowRewardedVideo("healthButton_MainMenu", Record()));
    ASSERT_TRUE(sdk.currentOverlay().has_value());
    EXPECT_EQ(sdk.currentOverlay()->kind, AdKind::Rewarded);
    EXPECT_EQ(sdk.currentOverlay()->location, "healthButton_MainMenu");
    EXPECT_FLOAT_EQ(sdk.currentOverlay()->secondsLeft, 5.0f);

    // 19 ticks use up 4.75 of the 5 seconds, stopping one step short of the end.
    Run(4.75f);
    ASSERT_TRUE(sdk.currentOverlay().has_value());
    EXPECT_FLOAT_EQ(sdk.currentOverlay()->secondsLeft, 0.25f);
    EXPECT_TRUE(results.empty());

    // The twentieth step reaches zero; the same Tick removes the overlay, resumes the music and
    // delivers the result.
    sdk.Tick(0.25f);
    EXPECT_FALSE(sdk.currentOverlay().has_value());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(LocalSdkAdsTest, ARewardedVideoClosedEarlyFails) {
    sdk.ShowRewardedVideo("Girl_dressUnlock", Record());
    Run(2.0f);
    ASSERT_TRUE(sdk.currentOverlay()->closable);
    EXPECT_TRUE(sdk.CloseAd());
    EXPECT_FALSE(sdk.currentOverlay().has_value());
    EXPECT_TRUE(results.empty()) << "delivered inside CloseAd";
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // Ticking well past the full 5 seconds shows that the closed video yields one false and no
    // late true.
    Run(10.0f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(LocalSdkAdsTest, TheMusicPausesWhileAnInterstitialShows) {
    sdk.ShowInterstitial("LevelComplete");
    ASSERT_TRUE(sdk.currentOverlay().has_value());
    EXPECT_EQ(sdk.currentOverlay()->kind, AdKind::Interstitial);
    EXPECT_EQ(pauses, std::vector<bool>{true});
    Run(1.75f);
    EXPECT_TRUE(sdk.currentOverlay().has_value());
    EXPECT_EQ(pauses, std::vector<bool>{true});
    // 1.75 + 0.25 reaches the 2 second length, so the ad ends by itself without CloseAd.
    Run(0.25f);
    EXPECT_FALSE(sdk.currentOverlay().has_value());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(LocalSdkAdsTest, AnInterstitialCanBeClosedOnlyAfterItsDelay) {
    sdk.ShowInterstitial("LevelFailed");
    EXPECT_FALSE(sdk.currentOverlay()->closable);
    EXPECT_FALSE(sdk.CloseAd());
    // Four ticks reach the 1 second delay exactly, with another second left before the ad would
    // end on its own.
    Run(1.0f);
    EXPECT_TRUE(sdk.currentOverlay()->closable);
    EXPECT_TRUE(sdk.CloseAd());
    EXPECT_FALSE(sdk.currentOverlay().has_value());
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sdk.CloseAd()) << "nothing left to close";
}

TEST_F(LocalSdkAdsTest, OneAdAtATime) {
    sdk.ShowInterstitial("LevelComplete");
    // A request made while an ad shows is dropped without replacing the first one.
    sdk.ShowInterstitial("LevelFailed");
    EXPECT_EQ(sdk.currentOverlay()->location, "LevelComplete");
    EXPECT_FALSE(sdk.ShowRewardedVideo("x", Record()));
    // The refused video still owes its callback an answer, and false arrives with the next Tick.
    sdk.Tick(0.016f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(pauses, std::vector<bool>{true});
}

TEST_F(LocalSdkAdsTest, ReadinessAndAvailabilityAreSettings) {
    // settings() gives access to the live values, which are consulted at each request, so a change
    // here takes effect without building a new SDK.
    sdk.settings().rewardedReady = false;
    EXPECT_FALSE(sdk.IsRewardedVideoReady("x"));
    EXPECT_FALSE(sdk.ShowRewardedVideo("x", Record()));
    sdk.settings().interstitialsAvailable = false;
    sdk.ShowInterstitial("LevelComplete");
    EXPECT_FALSE(sdk.currentOverlay().has_value());
    EXPECT_TRUE(pauses.empty());
    sdk.Tick(0.016f);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(LocalSdkAdsTest, ALongFrameEndsTheAdAtOnce) {
    sdk.ShowRewardedVideo("x", Record());
    // One step of 60 seconds overshoots the 5 second video; that counts as watched to the end, not
    // as closed early.
    sdk.Tick(60.0f);
    EXPECT_FALSE(sdk.currentOverlay().has_value());
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(LocalSdkAdsTest, TheNextAdMayStartFromTheResumeHandler) {
    bool startedNext = false;
    // Joins the fixture's own subscriber. The flag is set before the interstitial is requested, so
    // the resume event at that ad's end cannot start yet another one.
    sdk.SubscribePauseMusic([&](bool pause) {
        if (!pause && !startedNext) {
            startedNext = true;
            sdk.ShowInterstitial("LevelComplete");
        }
    });
    sdk.ShowRewardedVideo("first", Record());
    // The video ends on the last of these 20 ticks, so the interstitial begun in the handler is
    // still showing afterwards.
    Run(5.0f);
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_TRUE(sdk.currentOverlay().has_value());
    EXPECT_EQ(sdk.currentOverlay()->kind, AdKind::Interstitial);
}

}  // namespace
}  // namespace engine
