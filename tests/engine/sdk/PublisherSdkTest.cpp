// The guarantees every SDK gets from the base class, checked with an SDK that misbehaves on purpose.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/RecordingSdk.h"
#include "engine/sdk/SdkJson.h"

namespace engine {
namespace {

// Completes each video from inside the request (as a careless SDK might), optionally twice.
class EagerSdk : public PublisherSdk {
public:
    // Follows the first result with the opposite one for the same id, so a test can tell which of
    // the two reached the game.
    bool completeTwice = false;
    // The throw comes before CompleteRewarded, so the request fails without having given a result.
    bool throwOnRequest = false;
    std::vector<float> advanced;

    bool ShouldOfferPrivacySettings() override { return false; }
    void ShowPrivacySettings() override {}
    void ShowPrivacyPolicy() override {}
    void ShowTermsOfUse() override {}
    void ShowRateUsPopup() override {}
    void RateUsButtonAction() override {}

protected:
    void InterstitialRequested(const std::string&) override {}
    bool RewardedReady(const std::string&) override { return true; }
    bool RewardedRequested(const std::string&, RewardedRequestId id) override {
        if (throwOnRequest) throw std::runtime_error("no ad network");
        CompleteRewarded(id, true);
        if (completeTwice) CompleteRewarded(id, false);
        return true;
    }
    void EventLogged(const std::string&, const AnalyticsParams&) override {}
    void Advance(float seconds) override { advanced.push_back(seconds); }
};

TEST(PublisherSdkRewardedTest, AResultGivenInsideTheRequestStillArrivesOnTheNextTick) {
    EagerSdk sdk;
    int calls = 0;
    sdk.ShowRewardedVideo("x", [&](bool) { ++calls; });
    // The SDK has already reported success by now; a count of zero shows that the result was kept
    // back for Tick.
    EXPECT_EQ(calls, 0);
    sdk.Tick(0.016f);
    EXPECT_EQ(calls, 1);
}

TEST(PublisherSdkRewardedTest, ASecondResultForTheSameVideoIsRefused) {
    LogCapture log;
    EagerSdk sdk;
    sdk.completeTwice = true;
    std::vector<bool> results;
    sdk.ShowRewardedVideo("x", [&](bool success) { results.push_back(success); });
    sdk.Tick(0.016f);
    sdk.Tick(0.016f);
    // True was reported first and false second, so a single true means the first result stands,
    // even after a further tick.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(log.Count("ignored a second or unknown result"), 1);
}

TEST(PublisherSdkRewardedTest, AFailingRequestReportsFalseOnceAndIsLogged) {
    LogCapture log;
    EagerSdk sdk;
    sdk.throwOnRequest = true;
    std::vector<bool> results;
    // The exception stays inside ShowRewardedVideo and turns into a false return, yet the callback
    // still gets its own false on the next tick. A caller that acts on both would handle one
    // failure twice.
    EXPECT_FALSE(sdk.ShowRewardedVideo("x", [&](bool success) { results.push_back(success); }));
    sdk.Tick(0.016f);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("no ad network"));
}

TEST(PublisherSdkTickTest, BadFrameTimesReachTheSdkAsZero) {
    EagerSdk sdk;
    sdk.Tick(-1.0f);
    sdk.Tick(std::numeric_limits<float>::quiet_NaN());
    sdk.Tick(std::numeric_limits<float>::infinity());
    sdk.Tick(0.25f);
    // A bad frame time is replaced, not skipped: four ticks give four Advance calls. A NaN let
    // through would fail this comparison, as NaN equals nothing.
    EXPECT_EQ(sdk.advanced, (std::vector<float>{0.0f, 0.0f, 0.0f, 0.25f}));
}

TEST(PublisherSdkCurrentTest, CurrentIsNullUntilSetAndClearsWhenItsSdkIsDestroyed) {
    // The current SDK is shared by the whole process, so the test clears it first and does not
    // depend on what ran earlier.
    PublisherSdk::SetCurrent(nullptr);
    EXPECT_EQ(PublisherSdk::Current(), nullptr);
    {
        RecordingSdk sdk;
        PublisherSdk::SetCurrent(&sdk);
        EXPECT_EQ(PublisherSdk::Current(), &sdk);
        RecordingSdk other;  // destroying an SDK that is not current leaves Current alone
    }
    // The SDK went out of scope while it was current. Without the reset on destruction, Current
    // would hand out a dangling pointer.
    EXPECT_EQ(PublisherSdk::Current(), nullptr);
}

TEST(PublisherSdkSinkTest, SinksSeeAnalyticsAdRequestsAndRewardedResultsBeforeTheGameDoes) {
    RecordingSdk sdk;
    std::vector<std::string> seen;
    const int sink = sdk.AddEventSink([&](const SdkEvent& event) { seen.push_back(SdkJson(event)); });
    sdk.LogEvent("rvClicked", AnalyticsParams().Add("location", "L").Add("adReady", 1).Add("lastMissionID", 2));
    sdk.ShowRewardedVideo("L", [&](bool) { seen.push_back("callback"); });
    sdk.ShowInterstitial("LevelComplete");
    EXPECT_EQ(seen.size(), 2u) << "the rewarded line waits for its result";
    sdk.Tick(0.016f);
    // The interstitial line comes before the rewarded one though its call came later, because a
    // rewarded line is written when the result is delivered. Within that delivery the sink runs
    // before the callback.
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  R"({"type":"analytics","name":"rvClicked","params":{"location":"L","adReady":1,"lastMissionID":2}})",
                  R"({"type":"ad","kind":"interstitial","location":"LevelComplete"})",
                  R"({"type":"ad","kind":"rewarded","location":"L","result":true})",
                  "callback",
              }));
    sdk.RemoveEventSink(sink);
    sdk.ShowInterstitial("LevelFailed");
    EXPECT_EQ(seen.size(), 4u);
}

TEST(PublisherSdkSubscriptionTest, HandlersChangingTheListWhileRaisedAreSafe) {
    RecordingSdk sdk;
    std::vector<std::string> calls;
    PublisherSdk::SubscriptionId second = 0;
    // Captures second by reference, since its id is assigned after this handler is subscribed and
    // is read when the event is raised.
    const PublisherSdk::SubscriptionId first = sdk.SubscribePauseMusic([&](bool) {
        calls.push_back("first");
        sdk.Unsubscribe(second);                                          // removed before its turn: not called
        sdk.SubscribePauseMusic([&](bool) { calls.push_back("late"); });  // added now: next time
    });
    second = sdk.SubscribePauseMusic([&](bool) { calls.push_back("second"); });
    // Subscribed ahead of "last", so an exception that escaped would keep "last" from running.
    sdk.SubscribePauseMusic([&](bool) { throw std::runtime_error("broken handler"); });
    sdk.SubscribePauseMusic([&](bool) { calls.push_back("last"); });

    LogCapture log;
    sdk.RaisePauseMusic(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_TRUE(log.Contains("broken handler"));

    sdk.Unsubscribe(first);
    calls.clear();
    sdk.RaisePauseMusic(false);
    // The handler added during the first raise now takes its turn, after the older one. With first
    // gone, no further late handler is added.
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "late"}));
}

TEST(PublisherSdkSubscriptionTest, IdsAreUniqueAcrossBothEvents) {
    RecordingSdk sdk;
    int pauses = 0;
    int banners = 0;
    const auto pauseId = sdk.SubscribePauseMusic([&](bool) { ++pauses; });
    const auto bannerId = sdk.SubscribeBannerStatus([&](float) { ++banners; });
    EXPECT_NE(pauseId, bannerId);
    // Unsubscribe gets an id without its event, so an id shared by both events could remove the
    // pause handler here.
    sdk.Unsubscribe(bannerId);
    sdk.RaisePauseMusic(true);
    sdk.RaiseBannerStatus(50.0f);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(banners, 0);
}

}  // namespace
}  // namespace engine
