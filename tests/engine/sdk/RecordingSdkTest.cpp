/*
 * Checks an SDK whose answers a test can script and whose calls it can read back. Tests set up
 * results and readiness first, then show videos, and rewarded callbacks run later, from Tick or
 * DeliverPending. The calls, and the results once delivered, end up in one ordered record list
 * that can be counted and searched. The pause and banner events go the other way: the test raises
 * them and its own subscribers note what arrived.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/RecordingSdk.h"

namespace engine {
namespace {

// Every result a rewarded callback received.
struct ResultLog {
    std::vector<bool> results;
    // The callback keeps a pointer to this object, so the log must stay alive and in place until
    // the last result is delivered. One log can serve several videos; their results land in
    // delivery order.
    PublisherSdk::RewardedCallback Callback() {
        return [this](bool success) { results.push_back(success); };
    }
};

TEST(RecordingSdkRewardedTest, CallsBackExactlyOnceOnTheNextTickNeverInsideShow) {
    RecordingSdk sdk;
    ResultLog log;
    // True here means that the video started. Whether it was watched comes later, through the
    // callback.
    EXPECT_TRUE(sdk.ShowRewardedVideo("healthButton_MainMenu", log.Callback()));
    EXPECT_TRUE(log.results.empty()) << "the callback ran inside ShowRewardedVideo";
    EXPECT_EQ(sdk.PendingRewardedCount(), 1u);

    sdk.Tick(1.0f / 60.0f);
    EXPECT_EQ(log.results, std::vector<bool>{true});
    EXPECT_EQ(sdk.PendingRewardedCount(), 0u);

    sdk.Tick(1.0f / 60.0f);
    // Neither a further tick nor an explicit delivery may repeat a result that has already been
    // handed out.
    sdk.DeliverPending();
    EXPECT_EQ(log.results, std::vector<bool>{true}) << "called more than once";
}

TEST(RecordingSdkRewardedTest, QueuedResultsApplyToTheNextVideosInOrderThenDefaultToSuccess) {
    RecordingSdk sdk;
    sdk.QueueRewardedResult(false);
    sdk.QueueRewardedResult(true);
    sdk.QueueRewardedResult(false);
    ResultLog log;
    // Four videos meet three queued results: the first three take false, true and false, and the
    // fourth finds the queue empty and gets true. Ticking inside the loop delivers one result
    // before the next video is shown.
    for (int i = 0; i < 4; ++i) {
        sdk.ShowRewardedVideo("Girl_hairUnlock", log.Callback());
        sdk.Tick(0.016f);
    }
    EXPECT_EQ(log.results, (std::vector<bool>{false, true, false, true}));
}

TEST(RecordingSdkRewardedTest, HeldResultsWaitForDeliverPending) {
    RecordingSdk sdk;
    // While results are held, Tick leaves them pending however often it runs; DeliverPending hands
    // them out regardless.
    sdk.HoldRewardedResults(true);
    ResultLog log;
    sdk.ShowRewardedVideo("a", log.Callback());
    sdk.ShowRewardedVideo("b", log.Callback());
    for (int i = 0; i < 10; ++i) sdk.Tick(0.1f);
    EXPECT_TRUE(log.results.empty());
    EXPECT_EQ(sdk.PendingRewardedCount(), 2u);
    sdk.DeliverPending();
    // Nothing was queued, so both held videos get the default success, from a single
    // DeliverPending call.
    EXPECT_EQ(log.results, (std::vector<bool>{true, true}));
}

TEST(RecordingSdkRewardedTest, AVideoThatCannotStartReportsFalseOnceOnTheNextTick) {
    RecordingSdk sdk;
    sdk.SetRewardedReady(false);
    // Queued for a video that is then refused. The later part of the test checks that this true is
    // still there.
    sdk.QueueRewardedResult(true);
    ResultLog log;
    EXPECT_FALSE(sdk.ShowRewardedVideo("strengthButton_BonusLevel", log.Callback()));
    EXPECT_TRUE(log.results.empty());
    sdk.Tick(0.016f);
    sdk.Tick(0.016f);
    EXPECT_EQ(log.results, std::vector<bool>{false});
    // The refused video did not use up the scripted result.
    sdk.SetRewardedReady(true);
    // The queue should now hold true, then false. Had the refused video taken the true, the next
    // one would report false and the last check would fail.
    sdk.QueueRewardedResult(false);
    sdk.ShowRewardedVideo("strengthButton_BonusLevel", log.Callback());
    sdk.Tick(0.016f);
    EXPECT_EQ(log.results, (std::vector<bool>{false, true}));
}

TEST(RecordingSdkRewardedTest, ACallbackMayStartTheNextVideoWhoseResultWaitsForTheFollowingTick) {
    RecordingSdk sdk;
    ResultLog log;
    sdk.ShowRewardedVideo("first", [&](bool success) {
        log.results.push_back(success);
        // Runs while Tick is delivering results. The new video has to wait for the following tick;
        // otherwise both results would already be in the log at the first size check.
        sdk.ShowRewardedVideo("second", log.Callback());
    });
    sdk.Tick(0.016f);
    EXPECT_EQ(log.results.size(), 1u);
    sdk.Tick(0.016f);
    EXPECT_EQ(log.results.size(), 2u);
}

TEST(RecordingSdkRewardedTest, AThrowingCallbackIsContainedAndTheOthersStillRun) {
    RecordingSdk sdk;
    ResultLog log;
    // Shown first, so its exception is raised before the callback of "b" has had its turn.
    sdk.ShowRewardedVideo("a", [](bool) { throw std::runtime_error("dead ref"); });
    sdk.ShowRewardedVideo("b", log.Callback());
    EXPECT_NO_THROW(sdk.Tick(0.016f));
    EXPECT_EQ(log.results, std::vector<bool>{true});
}

// An empty optional means that the setter is not called at all, which is different from setting
// false: it leaves the default or the wider setting in force.
struct ReadinessCase {
    const char* label;
    std::optional<bool> global;
    std::optional<bool> atHealth;
    bool expectHealth;
    bool expectOther;
};

class RecordingSdkReadinessTest : public ::testing::TestWithParam<ReadinessCase> {};

TEST_P(RecordingSdkReadinessTest, PerLocationSettingOverridesTheGlobalOne) {
    const ReadinessCase& c = GetParam();
    RecordingSdk sdk;
    if (c.global) sdk.SetRewardedReady(*c.global);
    if (c.atHealth) sdk.SetRewardedReady("healthButton_MainMenu", *c.atHealth);
    EXPECT_EQ(sdk.IsRewardedVideoReady("healthButton_MainMenu"), c.expectHealth);
    EXPECT_EQ(sdk.IsRewardedVideoReady("strengthButton_MainMenu"), c.expectOther);
    // A null callback is accepted, and the return value follows the same per-location answer as
    // the readiness query.
    EXPECT_EQ(sdk.ShowRewardedVideo("healthButton_MainMenu", nullptr), c.expectHealth);
}

// In the last case the global setting is false and the health location is true, so health is ready
// and the other location is not. The labels become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Script, RecordingSdkReadinessTest,
                         ::testing::Values(ReadinessCase{"ReadyByDefault", {}, {}, true, true},
                                           ReadinessCase{"GlobalOff", false, {}, false, false},
                                           ReadinessCase{"OnlyOneLocationOff", {}, false, false, true},
                                           ReadinessCase{"OnlyOneLocationOn", false, true, true, false}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST(RecordingSdkRecordsTest, RecordsEveryCallAndResultInOrder) {
    RecordingSdk sdk;
    sdk.LogEvent("rvClicked", AnalyticsParams().Add("location", "L").Add("adReady", 1).Add("lastMissionID", 3));
    (void)sdk.IsRewardedVideoReady("L");
    sdk.ShowRewardedVideo("L", nullptr);
    sdk.ShowInterstitial("LevelComplete");
    sdk.Tick(0.016f);
    (void)sdk.ShouldOfferPrivacySettings();
    sdk.ShowPrivacySettings();
    sdk.ShowPrivacyPolicy();
    sdk.ShowTermsOfUse();
    sdk.ShowRateUsPopup();
    sdk.RateUsButtonAction();

    // The rewarded result comes after the interstitial because it is recorded at the tick, not at
    // the show. The last field holds the answer or result and stays empty for calls that have
    // none. Showing a video adds no readiness query of its own: the one listed is the explicit
    // call.
    const std::vector<SdkRecord> expected = {
        {SdkCall::AnalyticsEvent,
         "rvClicked",
         AnalyticsParams().Add("location", "L").Add("adReady", 1).Add("lastMissionID", 3),
         {}},
        {SdkCall::RewardedReadyQuery, "L", {}, true},
        {SdkCall::RewardedShow, "L", {}, true},
        {SdkCall::Interstitial, "LevelComplete", {}, {}},
        {SdkCall::RewardedResult, "L", {}, true},
        {SdkCall::PrivacyQuery, "", {}, true},
        {SdkCall::PrivacySettings, "", {}, {}},
        {SdkCall::PrivacyPolicy, "", {}, {}},
        {SdkCall::TermsOfUse, "", {}, {}},
        {SdkCall::RateUsPopup, "", {}, {}},
        {SdkCall::RateUsButton, "", {}, {}},
    };
    // Stops the test on a size mismatch, since the loop below indexes the records by the expected
    // size.
    ASSERT_EQ(sdk.records().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(sdk.records()[i], expected[i]) << "record " << i << " (" << SdkCallName(expected[i].call) << ")";
}

TEST(RecordingSdkRecordsTest, QueriesCountAndFindEvents) {
    RecordingSdk sdk;
    sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", 1));
    sdk.LogEvent("missionFailed", AnalyticsParams().Add("missionID", 1));
    sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", 2));
    sdk.ShowInterstitial("LevelFailed");
    sdk.ShowInterstitial("LevelComplete");
    sdk.ShowInterstitial("LevelFailed");

    EXPECT_EQ(sdk.Count("missionStarted"), 2);
    EXPECT_EQ(sdk.Count("missionCompleted"), 0);
    EXPECT_EQ(sdk.Count("LevelFailed"), 0) << "ad locations are not analytics events";
    EXPECT_EQ(sdk.Count(SdkCall::Interstitial), 3);
    EXPECT_EQ(sdk.Count(SdkCall::Interstitial, "LevelFailed"), 2);
    // Last returns null when nothing matches, so this must stop the test before the pointer is
    // used.
    ASSERT_NE(sdk.Last("missionStarted"), nullptr);
    EXPECT_EQ(sdk.Last("missionStarted")->params.IntValue("missionID"), 2);
    EXPECT_EQ(sdk.Last("rvWatched"), nullptr);
    ASSERT_NE(sdk.Last(SdkCall::Interstitial), nullptr);
    // Three interstitials were shown and the newest was for LevelFailed, so a search from the
    // front would also find that name; the missionStarted check above is the one that tells first
    // from last.
    EXPECT_EQ(sdk.Last(SdkCall::Interstitial)->name, "LevelFailed");
    // Names keep their order and their repeats, and the interstitials are left out.
    EXPECT_EQ(sdk.EventNames(), (std::vector<std::string>{"missionStarted", "missionFailed", "missionStarted"}));

    sdk.ClearRecords();
    EXPECT_TRUE(sdk.records().empty());
}

TEST(RecordingSdkEventsTest, RaisesPauseMusicAndBannerStatusToSubscribers) {
    RecordingSdk sdk;
    std::vector<bool> pauses;
    std::vector<float> heights;
    const auto pauseId = sdk.SubscribePauseMusic([&](bool pause) { pauses.push_back(pause); });
    const auto bannerId = sdk.SubscribeBannerStatus([&](float height) { heights.push_back(height); });
    sdk.RaisePauseMusic(true);
    sdk.RaiseBannerStatus(150.0f);
    sdk.RaisePauseMusic(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(heights, std::vector<float>{150.0f});

    sdk.Unsubscribe(bannerId);
    sdk.RaiseBannerStatus(90.0f);
    EXPECT_EQ(heights.size(), 1u);
    // The pause handler is the one left; the count covers subscriptions to both events.
    EXPECT_EQ(sdk.SubscriptionCount(), 1u);
    sdk.Unsubscribe(pauseId);
    sdk.Unsubscribe(pauseId);  // twice is harmless
    EXPECT_EQ(sdk.SubscriptionCount(), 0u);
}

TEST(RecordingSdkEventsTest, PrivacyAnswerIsScripted) {
    RecordingSdk sdk;
    // Without any script the answer is true, so a test that wants the option hidden has to say so.
    EXPECT_TRUE(sdk.ShouldOfferPrivacySettings());
    sdk.SetOfferPrivacySettings(false);
    EXPECT_FALSE(sdk.ShouldOfferPrivacySettings());
}

}  // namespace
}  // namespace engine
