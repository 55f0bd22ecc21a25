/*
 * Runs a local SDK and a small test world together and checks what the player sees and can tap
 * while ads and SDK screens are up. A test asks the SDK for an ad or a screen, steps frames so
 * that the overlay picks it up, then reads labels and taps buttons by object name. The SDK's
 * state, the overlay's two components and the clicks counted on the game button beneath show which
 * layer took a tap. Time passes through the fixture's stepping, so the countdown checks depend on
 * the number of frames run, those inside a tap included.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/loop/AdPresenter.h"
#include "app/loop/AdPresenterScreens.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

LocalSdkSettings QuickAds() {
    LocalSdkSettings settings;
    settings.interstitialSeconds = 2.0f;
    // Half of the interstitial's two seconds, which leaves one second where closing is refused and
    // one where it works while the ad is still up.
    settings.interstitialClosableAfterSeconds = 1.0f;
    settings.showsInterstitials = true;  // the overlay under test
    settings.rewardedSeconds = 5.0f;
    settings.headless = true;  // pages are only logged
    return settings;
}

}  // namespace

// A scene with one full-screen game button beneath the overlay, and the overlay installed.
class AdPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The SDK has to exist before the overlay is installed, because the installer takes a
        // reference to it.
        sdk.emplace(QuickAds(), "");
        world = TestWorld::WithScene([this](Scene& s) {
            GameObject* canvas = s.Create("GameCanvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<RectTransform>()->Stretch();
            GameObject* play = s.Create("GameButton", canvas);
            play->AddComponent<RectTransform>()->Stretch();
            play->AddComponent<Image>();
            play->AddComponent<Button>()->onClick.AddListener([this] { ++gameClicks; });
        });
        GameObject* overlay = InstallAdPresenter(world->engine(), *sdk);
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can use
        // both component pointers without checking them again.
        ASSERT_NE(overlay, nullptr);
        presenter = overlay->GetComponent<AdPresenter>();
        screens = overlay->GetComponent<AdPresenterScreens>();
        ASSERT_NE(presenter, nullptr);
        ASSERT_NE(screens, nullptr);
    }

    // One frame as the front end runs it: the SDK's clock, then the engine's.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Ticking the SDK first means the engine's step already works from this frame's ad
            // state and countdown.
            sdk->Tick(TestWorld::frameSeconds);
            world->Step();
        }
    }
    std::string TextOf(const char* name) {
        GameObject* object = world->Find(name);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        // A missing object or label gives a readable placeholder, so a comparison fails with the
        // name in its message instead of dereferencing null.
        return text ? text->text : "<no " + std::string(name) + ">";
    }
    Button* FindButton(const char* name) { return EventSystem::Current().FindButton(name); }
    // A press and release with the pointer over the named button's centre; false when it is not shown.
    bool Tap(const char* name) {
        // The result says only that the button was found, not that it accepted the click: a
        // disabled or covered button still gives true. Callers therefore check the effect
        // separately.
        Button* button = FindButton(name);
        if (!button) return false;
        const glm::vec2 at = EventSystem::ButtonCentre(*button);
        world->Press(at.x, at.y);
        // Press and release each get a frame of their own, so every tap also moves the SDK's clock
        // on by two frames.
        Step();
        world->Release();
        Step();
        return true;
    }

    // Declared before the world: the engine's objects point at it until the world is gone.
    std::optional<LocalSdk> sdk;
    std::unique_ptr<TestWorld> world;
    AdPresenter* presenter = nullptr;
    AdPresenterScreens* screens = nullptr;
    int gameClicks = 0;
};

TEST_F(AdPresenterTest, NothingShowsWithoutAnAdAndTheGameGetsItsTaps) {
    Step();
    EXPECT_FALSE(presenter->showing());
    EXPECT_FALSE(screens->showing());
    EXPECT_EQ(FindButton("CloseAd"), nullptr);
    ASSERT_TRUE(Tap("GameButton"));
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdPresenterTest, AnInterstitialShowsItsCountdownAndClosesOnceClosable) {
    sdk->ShowInterstitial("level_end");
    Step();
    ASSERT_TRUE(presenter->showing());
    EXPECT_EQ(TextOf("AdKind"), "ONE MOMENT...");
    EXPECT_EQ(TextOf("AdCountdown"), "2");

    // Not closable yet: the button is there but refuses, and the game beneath gets nothing.
    Button* close = FindButton("CloseAd");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->interactable);
    ASSERT_TRUE(Tap("CloseAd"));
    EXPECT_TRUE(sdk->currentOverlay().has_value());
    const glm::vec2 corner{10.0f, 10.0f};  // on the game button, outside the ad's panel
    world->Press(corner.x, corner.y);
    Step();
    world->Release();
    Step();
    EXPECT_EQ(gameClicks, 0) << "the overlay's backdrop takes the taps";

    // One frame to show the ad, two for the refused tap and two for the corner press make 5, so
    // this ends at frame 65. At sixty frames a second that is about 1.08 seconds: closable, with
    // 0.92 seconds left, which the label rounds up to 1.
    Step(60);  // past the second after which it may be closed
    // This reads the pointer found before the wait, so the test also relies on the presenter
    // keeping the same button object while the ad runs.
    EXPECT_TRUE(close->interactable);
    EXPECT_EQ(TextOf("AdCountdown"), "1");
    ASSERT_TRUE(Tap("CloseAd"));
    EXPECT_FALSE(sdk->currentOverlay().has_value());
    EXPECT_FALSE(presenter->showing());
    EXPECT_EQ(FindButton("CloseAd"), nullptr);
    ASSERT_TRUE(Tap("GameButton"));
    EXPECT_EQ(gameClicks, 1) << "the game gets its taps back";
}

TEST_F(AdPresenterTest, ARewardedVideoCountsDownWholeSecondsAndRewardsWhenWatchedToTheEnd) {
    // Collecting the results in a list, rather than in a single flag, lets the final comparison
    // prove that the callback ran exactly once.
    std::vector<bool> results;
    ASSERT_TRUE(sdk->ShowRewardedVideo("double_coins", [&](bool success) { results.push_back(success); }));
    struct Case {
        int frame;  // frames since the video started
        const char* countdown;
    };
    // The label shows the remaining time rounded up. Frame 90 is 1.5 seconds in, so 3.5 seconds
    // remain and it reads 4; at frame 299 a sixtieth of a second remains and it still reads 1,
    // never 0.
    const Case cases[] = {{1, "5"}, {30, "5"}, {90, "4"}, {150, "3"}, {210, "2"}, {270, "1"}, {299, "1"}};
    int frame = 0;
    for (const Case& c : cases) {
        // The table holds absolute frame numbers, so only the difference is stepped: 1, then 29,
        // then 60 and so on.
        Step(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE("frame " + std::to_string(frame));
        ASSERT_TRUE(presenter->showing());
        EXPECT_EQ(TextOf("AdCountdown"), c.countdown);
        EXPECT_EQ(TextOf("AdKind"), "YOUR REWARD IS COMING!");
    }
    EXPECT_TRUE(results.empty());
    // Goes from frame 299 to 302, just past the 300 frames that five seconds take, so a small
    // rounding error in the summed frame times cannot decide the outcome.
    Step(3);
    EXPECT_FALSE(presenter->showing()) << "gone once the video ends";
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(AdPresenterTest, ARewardedVideoClosedEarlyReportsFailure) {
    std::vector<bool> results;
    ASSERT_TRUE(sdk->ShowRewardedVideo("revive", [&](bool success) { results.push_back(success); }));
    Step(30);
    ASSERT_TRUE(presenter->showing());
    Button* close = FindButton("CloseAd");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->interactable) << "a rewarded video may always be closed, at the cost of its reward";
    ASSERT_TRUE(Tap("CloseAd"));
    Step();
    EXPECT_FALSE(presenter->showing());
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdPresenterTest, TheDesktopShowsNoInterstitialButStillRequestsIt) {
    // Puts back the default that the fixture overrides, so the test fails if that default ever
    // starts to show interstitials.
    sdk->settings().showsInterstitials = LocalSdkSettings{}.showsInterstitials;
    std::vector<std::string> requested;
    sdk->AddEventSink([&](const SdkEvent& e) {
        if (e.kind == SdkEventKind::Interstitial) requested.push_back(e.name);
    });
    sdk->ShowInterstitial("LevelComplete");
    Step();
    EXPECT_FALSE(presenter->showing());
    EXPECT_EQ(requested, std::vector<std::string>{"LevelComplete"});
    ASSERT_TRUE(Tap("GameButton"));
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(AdPresenterTest, TheRewardCardNeverNamesThePlacementAndOffersASkip) {
    ASSERT_TRUE(sdk->ShowRewardedVideo("Girl_dressUnlock", [](bool) {}));
    Step();
    ASSERT_TRUE(presenter->showing());
    for (const char* name : {"AdKind", "AdCountdown", "AdHint"}) {
        EXPECT_EQ(TextOf(name).find("Girl_dressUnlock"), std::string::npos) << name;
        EXPECT_EQ(TextOf(name).find("Advertisement"), std::string::npos) << name;
    }
    // Checks the default settings, not the fixture's, whose video is stretched to five seconds for
    // the countdown test.
    EXPECT_LE(LocalSdkSettings{}.rewardedSeconds, 3.0f);
    EXPECT_EQ(TextOf("CloseAd/Text"), "SKIP");
}

TEST_F(AdPresenterTest, TheOverlayOutlivesSceneLoads) {
    sdk->ShowInterstitial("menu");
    Step();
    ASSERT_TRUE(world->engine().LoadScene(0));
    // Only three frames have run in all, far fewer than the ad's two seconds, so an overlay
    // missing here would have been lost to the scene load and not to the ad's end.
    Step(2);
    EXPECT_TRUE(presenter->showing());
    EXPECT_EQ(TextOf("AdKind"), "ONE MOMENT...");
}

TEST_F(AdPresenterTest, EachSdkScreenShowsItsTitleAndCloses) {
    struct Case {
        // A pointer to member lets one loop body make a different SDK call for each row.
        void (LocalSdk::*show)();
        const char* screen;
        const char* title;
        const char* closeCaption;
        bool links;
        bool rate;
    };
    const Case cases[] = {
        {&LocalSdk::ShowPrivacySettings, "privacySettings", "Privacy settings", "Close", true, false},
        {&LocalSdk::ShowPrivacyPolicy, "privacyPolicy", "Privacy policy", "Close", false, false},
        {&LocalSdk::ShowTermsOfUse, "termsOfUse", "Terms of use", "Close", false, false},
        {&LocalSdk::ShowRateUsPopup, "rateUsPopup", "Enjoying Belly Bash?", "Not now", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ((*sdk).*c.show)();
        Step();
        ASSERT_TRUE(screens->showing());
        // The exact list also proves that the previous row's screen is gone, since all rows share
        // one SDK and one overlay.
        EXPECT_EQ(screens->openScreens(), std::vector<std::string>{c.screen});
        EXPECT_EQ(TextOf("ScreenTitle"), c.title);
        EXPECT_EQ(TextOf("CloseScreen/Text"), c.closeCaption);
        EXPECT_EQ(FindButton("OpenPrivacyPolicy") != nullptr, c.links);
        EXPECT_EQ(FindButton("OpenTermsOfUse") != nullptr, c.links);
        EXPECT_EQ(FindButton("RateNow") != nullptr, c.rate);
        ASSERT_TRUE(Tap("CloseScreen"));
        EXPECT_FALSE(screens->showing());
        EXPECT_EQ(FindButton("CloseScreen"), nullptr);
    }
    EXPECT_EQ(gameClicks, 0);
}

TEST_F(AdPresenterTest, PrivacySettingsOpenTheirPagesOnTopAndCloseBackToThemselves) {
    sdk->ShowPrivacySettings();
    Step();
    ASSERT_TRUE(Tap("OpenPrivacyPolicy"));
    // This is a history of what was shown, while openScreens lists what is open now, from the
    // bottom up. Closing a screen shortens only the second list.
    EXPECT_EQ(sdk->shownScreens().back(), "privacyPolicy");
    EXPECT_EQ(screens->openScreens(), (std::vector<std::string>{"privacySettings", "privacyPolicy"}));
    EXPECT_EQ(TextOf("ScreenTitle"), "Privacy policy");
    EXPECT_NE(TextOf("ScreenLink").find(sdk->settings().privacyPolicyUrl), std::string::npos) << "says where it opens";

    ASSERT_TRUE(Tap("CloseScreen"));
    EXPECT_EQ(TextOf("ScreenTitle"), "Privacy settings");
    ASSERT_TRUE(Tap("OpenTermsOfUse"));
    EXPECT_NE(TextOf("ScreenLink").find(sdk->settings().termsOfUseUrl), std::string::npos);
    // The first close removes the terms page and uncovers the settings; the second removes the
    // settings themselves.
    ASSERT_TRUE(Tap("CloseScreen"));
    ASSERT_TRUE(Tap("CloseScreen"));
    EXPECT_FALSE(screens->showing());
}

TEST_F(AdPresenterTest, RatingFromThePopupOpensTheStoreAndClosesIt) {
    sdk->ShowRateUsPopup();
    Step();
    ASSERT_TRUE(Tap("RateNow"));
    EXPECT_EQ(sdk->shownScreens(), (std::vector<std::string>{"rateUsPopup", "rateUsButton"}));
    EXPECT_FALSE(screens->showing()) << "the store button is not a screen of its own";
}

TEST_F(AdPresenterTest, AnAdCoversAnOpenScreen) {
    sdk->ShowPrivacySettings();
    sdk->ShowInterstitial("settings");
    Step();
    ASSERT_TRUE(screens->showing());
    ASSERT_TRUE(presenter->showing());
    // The tap reports true because the covered button can still be found, but the press lands on
    // the ad's backdrop, so the screen has to stay open.
    ASSERT_TRUE(Tap("CloseScreen"));
    EXPECT_TRUE(screens->showing()) << "the ad's backdrop is drawn over the screen's buttons";
    Step(60);
    ASSERT_TRUE(Tap("CloseAd"));
    EXPECT_FALSE(presenter->showing());
    ASSERT_TRUE(Tap("CloseScreen"));
    EXPECT_FALSE(screens->showing());
}
