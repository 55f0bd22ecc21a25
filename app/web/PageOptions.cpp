/*
 * Checks the options a page was given against a table of conditions and option names, and returns
 * the first objection as a sentence, or an empty string.
 */
#include "app/web/PageOptions.h"

#include <utility>
#include <vector>

std::string RefusedInPage(const Options& o) {
    const std::vector<std::pair<bool, const char*>> desktopOnly{
        {o.headless, "--headless"},
        {!o.dataDir.empty(), "--data-dir"},
        {o.checkLevels, "--check-levels"},
        {!o.inputFile.empty(), "--input"},
        {!o.screenshotFile.empty(), "--screenshot"},
        {!o.recordFile.empty(), "--record"},
        {!o.replayFile.empty(), "--replay"},
        {o.balance || o.runs.has_value() || !o.balanceOut.empty(), "--balance"},
        {o.windowSize.has_value(), "--window"},
    };
    // Table order decides: with both --record and --headless given, only --headless is named.
    for (const auto& [asked, name] : desktopOnly)
        if (asked) return std::string(name) + " needs the desktop game; a page cannot run it";
    if (o.levels && !o.autoplay) return "--levels counts the built-in player's levels; add --autoplay";
    return {};
}
