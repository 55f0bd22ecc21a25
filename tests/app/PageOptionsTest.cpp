/*
 * Checks which command lines a web page may run. Each list of arguments goes through ParseOptions,
 * the parser the desktop game's options use, and must pass it. The parsed options then go to
 * RefusedInPage, which answers with an empty string or with a sentence naming the option at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/web/PageOptions.h"

namespace {

struct PageCase {
    std::vector<std::string> args;
    std::string refusal;  // empty: the page runs them
};

}  // namespace

// The address of a page carries the game's command line; what needs the desktop is refused by name.
TEST(PageOptions, APageRunsWhatNeedsNoDesktopAndNamesWhatItRefuses) {
    // Where a refused option comes with another, as --screenshot does with --frames, the other is
    // one that an accepted row already uses, so the blame is clear.
    const std::vector<PageCase> cases{
        {{}, ""},
        {{"--autoplay", "--levels", "1"}, ""},
        {{"--autoplay=novice", "--seed", "7", "--print-events", "--frames", "300", "--dump-store"}, ""},
        {{"--scene", "14", "--sdk", "rewarded=fail"}, ""},
        {{"--headless"}, "--headless"},
        {{"--data-dir", "/tmp/x"}, "--data-dir"},
        {{"--check-levels"}, "--check-levels"},
        {{"--input", "script.txt"}, "--input"},
        {{"--screenshot", "a.png", "--frames", "3"}, "--screenshot"},
        {{"--record", "game.rec"}, "--record"},
        {{"--replay", "game.rec"}, "--replay"},
        {{"--balance"}, "--balance"},
        {{"--window", "540x960"}, "--window"},
    };
    for (const PageCase& c : cases) {
        const ParseResult parsed = ParseOptions(c.args);
        ASSERT_EQ(parsed.error, "") << ::testing::PrintToString(c.args);
        const std::string refused = RefusedInPage(parsed.options);
        if (c.refusal.empty())
            EXPECT_EQ(refused, "") << ::testing::PrintToString(c.args);
        else
            EXPECT_EQ(refused, c.refusal + " needs the desktop game; a page cannot run it")
                << ::testing::PrintToString(c.args);
    }
    // Kept out of the table because its message differs: --levels is fine in a page, but not
    // without --autoplay.
    EXPECT_EQ(RefusedInPage(ParseOptions({"--levels", "2"}).options),
              "--levels counts the built-in player's levels; add --autoplay");
}
