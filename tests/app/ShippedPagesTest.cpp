// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/loop/ShippedPages.h"
#include "engine/sdk/OpenableUrl.h"
#include "tests/support/FileText.h"

namespace fs = std::filesystem;

namespace {

// Every button's page is a file the game ships, handed on as an address the opener accepts.
TEST(ShippedPages, EveryButtonOpensAPageTheGameShips) {
    const engine::LocalSdkSettings pages = WithShippedPages({});
    for (const std::string& url : {pages.privacyPolicyUrl, pages.termsOfUseUrl, pages.storePageUrl, StudioPageUrl()}) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(engine::IsOpenableUrl(url));
        ASSERT_EQ(url.rfind("file://", 0), 0u);
        EXPECT_TRUE(fs::is_regular_file(url.substr(7)));
    }
    EXPECT_EQ(ShippedPageUrl("no-such-page.html"), "") << "a missing page gives no address";
}

// The pages link to each other and to their style sheet only by names that are there, and pull
// nothing from the web (a page opened from the disk must not reach out by itself).
TEST(ShippedPages, LinksBetweenThePagesResolve) {
    const std::regex local(R"re((href|src)="([^":]+)")re");
    const std::regex remote(R"re(<(link|script|img)[^>]+(href|src)="https?:)re");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(ShippedPagesDir())) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string html = FileText(entry.path());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_FALSE(std::regex_search(html, remote));
        for (std::sregex_iterator it(html.begin(), html.end(), local), end; it != end; ++it)
            EXPECT_TRUE(fs::exists(ShippedPagesDir() / (*it)[2].str())) << (*it)[2];
    }
    EXPECT_EQ(pages, 4);
}

}  // namespace
