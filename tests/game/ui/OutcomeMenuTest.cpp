// The one-time rate-us offer, the settings popups and the buttons that lead into the SDK's
// privacy and rating screens and the studio's page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/SdkRecord.h"
#include "engine/sdk/UrlOpener.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/StudioPage.h"
#include "tests/game/ui/OutcomeTestLevel.h"

using namespace engine;

// The cases surround the one that qualifies: level 4 with rateus 0. Levels 3 and 5 show that the
// number must match exactly, and level 4 with rateus 1 shows that a stored flag blocks the offer.
TEST(OutcomeRateUs, OfferedOnlyAtTheFirstStartOfLevelFour) {
    struct Case {
        int level;
        int rateus;
        bool offered;
    };
    for (const Case c : {Case{4, 0, true}, Case{4, 1, false}, Case{3, 0, false}, Case{5, 0, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", rateus " + std::to_string(c.rateus));
        OutcomeTestLevel level;
        // Scene 5 is opened in every case, so the stored level number, not the scene, decides the
        // outcome.
        level.Open(5, {{PrefKeys::levelnumber, c.level}, {PrefKeys::rateus, c.rateus}});
        EXPECT_EQ(level.ui().RateUsPanel->activeSelf(), c.offered);
        // Making the offer stores 1 at once, without waiting for an answer from the player. When
        // there is no offer the flag stays as it was.
        EXPECT_EQ(level.StoredInt(PrefKeys::rateus), c.offered ? 1 : c.rateus);
    }
}

TEST(OutcomeRateUs, RetriedLevelFourDoesNotOfferAgain) {
    OutcomeTestLevel level;
    level.Open(5, {{PrefKeys::looplevels, 5}, {PrefKeys::levelnumber, 4}});
    // The retry proves something only if the first start made the offer and so stored the flag;
    // otherwise the test stops here.
    ASSERT_TRUE(level.ui().RateUsPanel->activeSelf());
    level.ui().lose();
    level.ui().OnRetryButtonpress();
    level.Step();
    EXPECT_EQ(level.activeScene(), 5);
    EXPECT_FALSE(level.ui().RateUsPanel->activeSelf());
    // isFail belongs to the class, not to this level's interface, so it would carry over into
    // later tests if left set.
    InGameUI::isFail = false;
}

TEST(OutcomeSettings, PopupVariantFollowsThePrivacyOffer) {
    for (const bool offer : {true, false}) {
        SCOPED_TRACE(offer ? "privacy settings offered" : "not offered");
        OutcomeTestLevel level;
        level.Open(3);
        // The offer changes after the level has opened, so the popup must ask the SDK each time it
        // opens rather than rely on an answer from the start.
        level.world().sdk().SetOfferPrivacySettings(offer);
        level.ui().OpenSettingsPopUp();
        EXPECT_EQ(level.ui().groupB->activeSelf(), offer);
        EXPECT_EQ(level.ui().groupA->activeSelf(), !offer);
    }
}

TEST(OutcomeSettings, ButtonsOpenTheirSdkScreens) {
    struct Case {
        const char* name;
        void (InGameUI::*press)();
        SdkCall call;
    };
    const Case cases[] = {
        {"privacy settings", &InGameUI::PrivacySettingsButtonClick, SdkCall::PrivacySettings},
        {"privacy policy", &InGameUI::PrivacyPolicyButtonClick, SdkCall::PrivacyPolicy},
        {"terms of use", &InGameUI::TermsOfUseButtonClick, SdkCall::TermsOfUse},
        {"rate-us popup", &InGameUI::ShowRateUsPopUpAfterLevel, SdkCall::RateUsPopup},
        {"rate-us button", &InGameUI::RateUsButtonClick, SdkCall::RateUsButton},
    };
    OutcomeTestLevel level;
    level.Open(3);
    RecordingSdk& sdk = level.world().sdk();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One level serves all cases. Clearing drops the records of opening the level and of the
        // previous button, so a count of 1 means this press made exactly one call.
        sdk.ClearRecords();
        (level.ui().*c.press)();
        // Must stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(sdk.records().size(), 1u);
        EXPECT_EQ(sdk.records().front().call, c.call);
    }
}

TEST(OutcomeSettings, ButtonsWithoutAnSdkDoNothing) {
    OutcomeTestLevel level;
    level.Open(3);
    // The SDK is removed only after the level has opened, so just the button handlers and win()
    // run without one.
    PublisherSdk::SetCurrent(nullptr);
    InGameUI& ui = level.ui();
    ui.OpenSettingsPopUp();
    EXPECT_TRUE(ui.groupA->activeSelf()) << "no SDK offers no privacy settings";
    ui.PrivacySettingsButtonClick();
    ui.PrivacyPolicyButtonClick();
    ui.TermsOfUseButtonClick();
    ui.ShowRateUsPopUpAfterLevel();
    ui.RateUsButtonClick();
    ui.win();
    EXPECT_TRUE(ui.levelwinPanel->activeSelf());
    // Puts the level's own SDK back before the level is torn down. The checks above are EXPECTs,
    // which do not leave the test, so a failed one still reaches this line.
    PublisherSdk::SetCurrent(&level.world().sdk());
}

namespace {

// Keeps the addresses in order instead of launching anything, and reports success to the caller.
struct RecordingOpener : UrlOpener {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

// Leaves the studio page as the app found it.
struct StudioPageReset {
    // The opener and the address are shared by all tests. Doing this in a destructor covers a
    // failed ASSERT too, which returns early from the test.
    ~StudioPageReset() {
        StudioPage::SetOpener(nullptr);
        StudioPage::Forget();
    }
};

}  // namespace

TEST(OutcomeStudioPage, PPOpensTheConfiguredAddress) {
    StudioPageReset reset;
    OutcomeTestLevel level;
    level.Open(3);
    RecordingOpener opener;
    StudioPage::SetOpener(&opener);

    level.ui().PP();
    EXPECT_TRUE(opener.opened.empty()) << "no page is set yet";
    ASSERT_TRUE(StudioPage::SetUrl("https://studio.example.org/games"));
    level.ui().PP();
    ASSERT_TRUE(StudioPage::SetUrl("file:///usr/share/games/bellybash/pages/credits.html"));
    level.ui().PP();
    // Comparing the whole list shows that the press without a page added nothing, each later press
    // added one entry, and the second address replaced the first.
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://studio.example.org/games",
                                                       "file:///usr/share/games/bellybash/pages/credits.html"}));
}

TEST(OutcomeStudioPage, RefusesAddressesThatAreNotWebPages) {
    StudioPageReset reset;
    OutcomeTestLevel level;
    level.Open(3);
    // The file address here is refused although the previous test has one accepted, so the scheme
    // alone does not decide. The last entry contains a web address but does not begin with it.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "-n https://x.example"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(StudioPage::SetUrl(bad));
        EXPECT_EQ(StudioPage::Url(), "");
    }
    // Checked once after the loop, so it shows that a refusal is logged, not that each one is.
    EXPECT_TRUE(level.world().log().Contains("not a page address"));
}

TEST(OutcomeStudioPage, WithoutAnOpenerTheAddressIsOnlyLogged) {
    StudioPageReset reset;
    OutcomeTestLevel level;
    level.Open(3);
    // No opener is set in this test, so the log is the only place where the press can show its
    // address.
    ASSERT_TRUE(StudioPage::SetUrl("https://studio.example.org/games"));
    level.ui().PP();
    EXPECT_TRUE(level.world().log().Contains("https://studio.example.org/games"));
}
