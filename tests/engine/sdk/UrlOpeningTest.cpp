/*
 * Checks which addresses may be opened and what the local SDK does with the pages it is given. A
 * table covers the address check by itself. The later tests give the SDK a fake opener that writes
 * into a list owned by the test, so the list shows which addresses got through. Headless mode, a
 * refused address, an unset page or a lack of an opener leaves the list empty and a log line
 * behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/sdk/OpenableUrl.h"

namespace engine {
namespace {

struct UrlCase {
    const char* url;
    bool openable;
};

class OpenableUrlTest : public ::testing::TestWithParam<UrlCase> {};

// The accepted file pages need not exist on the machine running the test: the verdict comes from
// the text of the address.
TEST_P(OpenableUrlTest, OnlyWebPagesAndTheGamesOwnPagesAreOpenable) {
    EXPECT_EQ(IsOpenableUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

// The scheme and the .html ending match in either case. A web address needs a host, so three
// slashes after https: are refused. A file address must have no host, query or fragment, and no
// dot or empty path segments. Percent escapes may stand for letters or spaces, but %2e%2e spells
// ".." and is refused. Spaces and control characters are refused wherever they stand.
INSTANTIATE_TEST_SUITE_P(
    Urls, OpenableUrlTest,
    ::testing::Values(UrlCase{"https://example.com/privacy", true}, UrlCase{"http://example.com", true},
                      UrlCase{"HTTPS://Example.com/Terms?x=1&y=2#top", true},
                      UrlCase{"https://example.com/a;b$(c)`d`|e", true},  // harmless without a shell
                      UrlCase{"", false}, UrlCase{"https://", false}, UrlCase{"https:///etc/passwd", false},
                      UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false},
                      UrlCase{"ftp://example.com", false}, UrlCase{"mailto:someone@example.com", false},
                      UrlCase{"--help", false}, UrlCase{" https://example.com", false},
                      UrlCase{"https://example.com/a b", false}, UrlCase{"https://example.com/\nrm -rf ~", false},
                      UrlCase{"https://example.com/\x7f", false}, UrlCase{"httpx://example.com", false},
                      // The game's own pages, and what could pass for one.
                      UrlCase{"file:///usr/share/games/bellybash/pages/privacy.html", true},
                      UrlCase{"FILE:///home/p%C3%A9/Belly%20Bash/pages/credits.HTML", true},
                      UrlCase{"file://host/pages/privacy.html", false}, UrlCase{"file:///a/../etc/x.html", false},
                      UrlCase{"file:///a/./x.html", false}, UrlCase{"file:///a//x.html", false},
                      UrlCase{"file:///a/%2e%2e/x.html", false}, UrlCase{"file:///a/x.html?q=1", false},
                      UrlCase{"file:///a/x.html#top", false}, UrlCase{"file:///a/x.htm", false},
                      UrlCase{"file:///a/my page.html", false}, UrlCase{"file:///a/x.html.sh", false}));

TEST(OpenableUrlLengthTest, OverlongAddressesAreRefused) {
    // The part before the padding is 20 characters long, so 1020 characters pass and 5020 do not;
    // the limit lies somewhere between.
    EXPECT_TRUE(IsOpenableUrl("https://example.com/" + std::string(1000, 'a')));
    EXPECT_FALSE(IsOpenableUrl("https://example.com/" + std::string(5000, 'a')));
}

// Stands in for the desktop: remembers what it was asked to open.
class FakeOpener : public UrlOpener {
public:
    // Does not own the list. The SDK takes ownership of the opener, so the results must live
    // outside it, in the test, for as long as the opener may be used.
    explicit FakeOpener(std::vector<std::string>* opened) : opened_(opened) {}
    // Reports success, so a failure to open does not come into these tests.
    bool Open(const std::string& url) override {
        opened_->push_back(url);
        return true;
    }

private:
    std::vector<std::string>* opened_;
};

// Turns headless off so that pages reach the opener. The three addresses differ, so a page opened
// with the wrong setting shows up in the list.
LocalSdkSettings Windowed() {
    LocalSdkSettings settings;
    settings.headless = false;
    settings.privacyPolicyUrl = "https://pages.example.com/privacy";
    settings.termsOfUseUrl = "https://pages.example.com/terms";
    settings.storePageUrl = "https://store.example.com/bellybash";
    return settings;
}

TEST(LocalSdkScreensTest, PagesOpenTheirConfiguredAddressesAndEveryScreenIsRecorded) {
    std::vector<std::string> opened;
    LocalSdk sdk(Windowed(), {}, std::make_unique<FakeOpener>(&opened));
    EXPECT_TRUE(sdk.ShouldOfferPrivacySettings());
    sdk.ShowPrivacySettings();
    sdk.ShowPrivacyPolicy();
    sdk.ShowTermsOfUse();
    sdk.ShowRateUsPopup();
    sdk.RateUsButtonAction();
    // Five screens give three addresses: the privacy settings and the rate-us popup open no page,
    // and the store page belongs to the button.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pages.example.com/privacy", "https://pages.example.com/terms",
                                                "https://store.example.com/bellybash"}));
    EXPECT_EQ(sdk.shownScreens(), (std::vector<std::string>{"privacySettings", "privacyPolicy", "termsOfUse",
                                                            "rateUsPopup", "rateUsButton"}));
}

TEST(LocalSdkScreensTest, TheOpenerIsNeverHandedAnAddressThatIsNotAWebPage) {
    LogCapture log;
    std::vector<std::string> opened;
    // Starts from settings that do open pages, so the addresses are the sole reason for nothing
    // being opened.
    LocalSdkSettings settings = Windowed();
    settings.privacyPolicyUrl = "file:///etc/passwd";
    settings.termsOfUseUrl = "sh -c 'rm -rf ~'";
    settings.storePageUrl = "javascript:alert(1)";
    LocalSdk sdk(settings, {}, std::make_unique<FakeOpener>(&opened));
    sdk.ShowPrivacyPolicy();
    sdk.ShowTermsOfUse();
    sdk.RateUsButtonAction();
    EXPECT_TRUE(opened.empty());
    // Each of the three refused pages logs its own line.
    EXPECT_EQ(log.Count("only web pages and the game's own pages are opened"), 3);
    EXPECT_EQ(sdk.shownScreens().size(), 3u) << "the screens still count as shown";
}

TEST(LocalSdkScreensTest, HeadlessOnlyLogsTheAddress) {
    LogCapture log;
    std::vector<std::string> opened;
    LocalSdkSettings settings = Windowed();
    settings.headless = true;
    LocalSdk sdk(settings, {}, std::make_unique<FakeOpener>(&opened));
    sdk.ShowPrivacyPolicy();
    sdk.RateUsButtonAction();
    // The opener is present and the addresses are valid, so headless mode alone keeps the list
    // empty.
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("https://pages.example.com/privacy"));
    EXPECT_TRUE(log.Contains("https://store.example.com/bellybash"));
}

TEST(LocalSdkScreensTest, WithoutAPageOrAnOpenerNothingIsOpened) {
    LogCapture log;
    LocalSdkSettings settings;
    settings.headless = false;
    EXPECT_TRUE(settings.privacyPolicyUrl.empty() && settings.termsOfUseUrl.empty() && settings.storePageUrl.empty())
        << "no address is made up: the app sets the game's own pages";
    std::vector<std::string> opened;
    // Has an opener but no addresses, the reverse of the second SDK below.
    LocalSdk unset(settings, {}, std::make_unique<FakeOpener>(&opened));
    unset.ShowPrivacyPolicy();
    EXPECT_TRUE(log.Contains("no page set"));
    EXPECT_TRUE(opened.empty());
    // Gives the next SDK a valid page, so that the missing opener is what stops it.
    settings.privacyPolicyUrl = "https://pages.example.com/privacy";
    LocalSdk noOpener(settings, {});
    noOpener.ShowPrivacyPolicy();
    EXPECT_TRUE(log.Contains("no opener, not opening https://pages.example.com/privacy"));
    // Having no opener is a setup of its own and must not be logged as a failed attempt.
    EXPECT_EQ(log.Count("could not open"), 0);
}

}  // namespace
}  // namespace engine
