/*
 * Boots a level with the persistent services, clicks rewarded-video buttons through the ad manager
 * and compares what the recording SDK saw. The fixture boots the world and then clears the
 * records, so expectations cover only what the test itself sets off. A test that needs a certain
 * readiness or result sets it on the SDK before the click, then steps frames, because a result
 * reaches the caller on a later frame. The last test boots its own world to check which level's
 * interface the manager reads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneAccess.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/services/admanager.h"
#include "game/ui/InGameUI.h"
#include "tests/game/services/ServicesTestScene.h"

using engine::SdkCall;

namespace {

constexpr const char* kLocation = "healthButton_MainMenu";

// Calls the SDK saw apart from readiness questions, which the events ask freely.
std::vector<std::string> CallsBesidesReadiness(const engine::RecordingSdk& sdk) {
    // Each kept call becomes "callName:recordName", such as "interstitial:LevelComplete", in the
    // order recorded. With readiness queries left out, a test can compare the whole list without
    // depending on how often readiness is asked.
    std::vector<std::string> calls;
    for (const engine::SdkRecord& r : sdk.records())
        if (r.call != SdkCall::RewardedReadyQuery)
            calls.push_back(std::string(engine::SdkCallName(r.call)) + ":" + r.name);
    return calls;
}

// A reward receiver that belongs to a level scene.
class RewardProbe : public engine::Component {
public:
    // Static so the count can still be read after the component is destroyed with its level. It
    // also carries over from test to test in one process, so each test that uses it sets it to 0
    // first.
    static inline int rewards = 0;
    void Reward(bool success) {
        if (success) ++rewards;
    }
};

struct RewardedFixture : ::testing::Test {
    // Must stay declared before ads: members initialise in declaration order, and the boot has to
    // create the manager before Instance is dereferenced.
    std::unique_ptr<TestWorld> world = BootServicesLevel(ServicesTestLevels::normal);
    admanager& ads = *admanager::Instance;

    // The boot already sends events of its own, such as missionStarted, which would otherwise show
    // up in the exact list comparisons.
    void SetUp() override { world->sdk().ClearRecords(); }
    // The popup is the parent of the object that carries the menuNoAds animator, so its visibility
    // is read on the parent, not on the animator's own object.
    engine::GameObject* popup() { return InGameUI::instance->menuNoAds->gameObject().parent(); }
};

}  // namespace

TEST_F(RewardedFixture, NoVideoReadyShowsThePopupLogsTheClickAndNeverCallsBack) {
    world->sdk().SetRewardedReady(false);
    std::vector<bool> results;

    EXPECT_FALSE(ads.OnRewardButtonClicked(kLocation, [&](bool success) { results.push_back(success); }));
    // Thirty frames leave room for a late callback, so the empty results below mean that none
    // came, not that it was still on its way.
    world->Step(30);

    EXPECT_TRUE(popup()->activeSelf());
    EXPECT_EQ(DescribeEvents(world->sdk()),
              std::vector<std::string>{"rvClicked{location=healthButton_MainMenu,adReady=0,lastMissionID=1}"});
    EXPECT_EQ(CallsBesidesReadiness(world->sdk()), std::vector<std::string>{"analyticsEvent:rvClicked"})
        << "no video, no interstitial";
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(world->sdk().PendingRewardedCount(), 0u);
}

TEST_F(RewardedFixture, VideoResultsReachTheCallerAfterTheirEvents) {
    struct Case {
        const char* name;
        bool watched;
        // A snapshot taken inside the callback. It is what proves the order: rvWatched must
        // already be recorded when the caller hears of the result.
        std::vector<std::string> eventsAtCallback;
        const char* logLine;
    };
    const std::vector<Case> cases = {
        {"watched to the end",
         true,
         {"rvClicked{location=healthButton_MainMenu,adReady=1,lastMissionID=1}",
          "rvWatched{location=healthButton_MainMenu,lastMissionID=1}"},
         "Rewarded Ad: true"},
        {"closed early",
         false,
         {"rvClicked{location=healthButton_MainMenu,adReady=1,lastMissionID=1}"},
         "Rewarded Ad: false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one world, so the records of the first must go before the second. The
        // log is not cleared, but the two cases look for different lines, so the first cannot
        // satisfy the second.
        world->sdk().ClearRecords();
        world->sdk().QueueRewardedResult(c.watched);
        std::vector<bool> results;
        std::vector<std::string> eventsAtCallback;

        EXPECT_TRUE(ads.OnRewardButtonClicked(kLocation, [&](bool success) {
            // The lambda refers to locals of this loop pass, so the result has to be delivered by
            // the Step below, before they go out of scope.
            results.push_back(success);
            eventsAtCallback = DescribeEvents(world->sdk());
        }));
        EXPECT_TRUE(results.empty()) << "the result comes on a later frame";
        world->Step(3);

        // Comparing the whole vector also checks that the callback ran exactly once.
        EXPECT_EQ(results, std::vector<bool>{c.watched});
        EXPECT_EQ(eventsAtCallback, c.eventsAtCallback);
        EXPECT_TRUE(world->log().Contains(c.logLine));
        EXPECT_FALSE(popup()->activeSelf());
    }
}

TEST_F(RewardedFixture, ResultForAReceiverWhoseLevelIsGoneIsDropped) {
    RewardProbe::rewards = 0;
    auto* probe = engine::CreateObject("Probe")->AddComponent<RewardProbe>();
    // Holding the result keeps it pending while the level changes; otherwise it could arrive while
    // the probe still exists.
    world->sdk().HoldRewardedResults(true);
    ASSERT_TRUE(ads.OnRewardButtonClicked(kLocation, *probe, &RewardProbe::Reward));

    // The probe was created in the old level's scene and goes away with it, so the pending result
    // now points at a receiver that no longer exists.
    LoadServicesLevel(*world, ServicesTestLevels::otherNormal);
    world->sdk().DeliverPending();
    world->Step();

    EXPECT_EQ(RewardProbe::rewards, 0);
    EXPECT_EQ(world->sdk().Count("rvWatched"), 1) << "the watch itself is still logged";
    EXPECT_FALSE(world->log().Contains("failed"));
}

TEST_F(RewardedFixture, ResultForALiveReceiverArrivesThroughItsMethod) {
    RewardProbe::rewards = 0;
    auto* probe = engine::CreateObject("Probe")->AddComponent<RewardProbe>();
    // No result is queued here, so the reward counted below comes from the SDK's default answer, a
    // successful watch.
    ASSERT_TRUE(ads.OnRewardButtonClicked(kLocation, *probe, &RewardProbe::Reward));
    world->Step(2);
    EXPECT_EQ(RewardProbe::rewards, 1);
}

TEST_F(RewardedFixture, WithoutAnSdkAVideoButtonShowsThePopup) {
    // All three manager calls below run with no current SDK. The world's SDK still exists, so its
    // empty records at the end show that nothing reached it by another way.
    engine::PublisherSdk::SetCurrent(nullptr);
    bool called = false;
    const bool started = ads.OnRewardButtonClicked(kLocation, [&](bool) { called = true; });
    ads.ShowInterstitialAds("LevelComplete");
    ads.RvImpressionEvent(kLocation);
    world->Step(3);
    // Put back before the test ends, so the world is torn down with the same current SDK it was
    // booted with.
    engine::PublisherSdk::SetCurrent(&world->sdk());

    EXPECT_FALSE(started);
    EXPECT_FALSE(called);
    EXPECT_TRUE(popup()->activeSelf());
    EXPECT_TRUE(world->sdk().records().empty());
}

TEST_F(RewardedFixture, InterstitialsAreRequestedAtTheirLocation) {
    for (const char* location : {"LevelComplete", "LevelFailed"}) ads.ShowInterstitialAds(location);
    world->Step(3);
    EXPECT_EQ(CallsBesidesReadiness(world->sdk()),
              (std::vector<std::string>{"interstitial:LevelComplete", "interstitial:LevelFailed"}));
}

TEST_F(RewardedFixture, ImpressionCarriesReadinessAndTheCurrentLevel) {
    struct Case {
        bool ready;
        const char* expected;
    };
    for (const Case& c : {Case{true, "rvImpression{location=Girl_dressUnlock,adReady=1,lastMissionID=4}"},
                          Case{false, "rvImpression{location=Girl_dressUnlock,adReady=0,lastMissionID=4}"}}) {
        SCOPED_TRACE(c.expected);
        world->sdk().ClearRecords();
        // Readiness is set for this one location by name, the same name the event is sent with.
        world->sdk().SetRewardedReady("Girl_dressUnlock", c.ready);
        // The event's lastMissionID follows this field at the moment of sending: 4 here, against 1
        // in the tests that leave it alone.
        InGameUI::instance->levelPrefNo = 4;
        ads.RvImpressionEvent("Girl_dressUnlock");
        EXPECT_EQ(DescribeEvents(world->sdk()), std::vector<std::string>{c.expected});
    }
}

TEST(AdManagerLevels, InterfaceIsTakenAgainFromTheNewLevel) {
    auto world = BootServicesLevel(ServicesTestLevels::normal);
    admanager* ads = admanager::Instance.get();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->UI.get(), InGameUI::instance.get()) << "taken at the manager's scene start";

    // Stored before the load so that the new level's interface starts with 7. An event that still
    // read the old interface would not carry that number.
    world->store().SetInt("levelnumber", 7);
    LoadServicesLevel(*world, ServicesTestLevels::otherNormal);
    // The manager is the same object after the load; only the interface it refers to has to
    // change.
    ASSERT_EQ(admanager::Instance.get(), ads);
    world->sdk().ClearRecords();

    // UI is compared after this call, so the test accepts an interface that is taken afresh as
    // late as the event itself.
    ads->RvWatchedEvent("strengthButton_MainMenu");
    EXPECT_EQ(ads->UI.get(), InGameUI::instance.get());
    EXPECT_EQ(DescribeEvents(world->sdk()),
              std::vector<std::string>{"rvWatched{location=strengthButton_MainMenu,lastMissionID=7}"});
}
