#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sdk/LocalSdkSettings.h"

// The command line, parsed (app/cli/OptionTable.h lists the options). Unset numbers are nullopt.
struct Options {
    bool headless = false;
    std::string dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> frames;
    std::optional<int> levels;
    std::optional<int> scene;
    bool autoplay = false;
    std::string autoplayProfile;  // --autoplay=NAME; empty: the original player
    bool printEvents = false;
    bool dumpStore = false;
    bool dumpScene = false;
    bool checkLevels = false;
    std::string checkLevelsDir;
    std::string inputFile;
    std::string screenshotFile;
    std::string recordFile;  // --record: the game's seed, start rows and pointer events
    std::string replayFile;  // --replay: plays a recording headless
    // Set by a replay of an autoplayed game: the player prints its level lines but presses nothing.
    bool autoplayWatches = false;
    bool balance = false;     // --balance: the difficulty report
    std::optional<int> runs;  // --runs N: games per level and profile
    std::string balanceOut;   // --out DIR: where the report goes
    // --window WxH: the window's size in points, instead of fitting the display and remembering.
    std::optional<std::pair<int, int>> windowSize;
    // --sdk rewarded=...: how the local SDK answers rewarded videos; empty: its default (ready).
    std::string sdkRewarded;
    // --lang CODE: the language shown ("de"); empty: the system's.
    std::string language;
    bool help = false;
    bool man = false;
    bool version = false;
    std::vector<std::string> given;  // the options named on the command line, in their order
};

struct ParseResult {
    Options options;
    std::string error;  // empty on success; otherwise one sentence for stderr
};

ParseResult ParseOptions(const std::vector<std::string>& args);
// Whether the run plays the game (in the window or headless), rather than printing a text,
// checking levels, or running the balance report or a replay.
bool PlaysTheGame(const Options& options);
// A game in the window that a player plays: not headless and not scripted (--frames, --input,
// --screenshot), so possibly started from the desktop, with nobody reading its stderr.
bool PlayedInTheWindow(const Options& options);
// `settings` with what the command line asks of the local SDK.
engine::LocalSdkSettings WithSdkOptions(const Options& options, engine::LocalSdkSettings settings);
// The --help text, made from the table of options.
std::string UsageText();
// The keys the game answers to, in sentences; lines end in '\n'.
const char* KeysText();
// The manual page (roff, section 6), made from the same table: `bellybash --man`.
std::string ManPage();
