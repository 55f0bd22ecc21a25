/*
 * Holds the table that ties each command-line option to its spelling, its help, the function that
 * stores it in Options and, for some, its line in a recording's header. The parser finds a row by
 * name and calls its setter; a header line is found by key and goes through the row's own reader
 * or, without one, through the same setter. Setters report a fault by returning false, and leave
 * the reason empty when the row's general wording will do. The help and the manual page walk the
 * same rows in table order, so they list what the parser accepts.
 */
#include "app/cli/OptionTable.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/Balance.h"
#include "engine/i18n/Locale.h"

namespace {

// Reads the whole text as one decimal number of type T. On a fault *out keeps its old value, so
// callers may test the result and drop the rest.
template <typename T>
bool ParseNumber(const std::string& text, T minimum, T* out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Three refusals: no number or one too large for T, characters left over ("12x" stops at the
    // x), and a value below the minimum. from_chars skips no spaces and takes no plus sign, so "
    // 7" and "+7" fail too.
    if (ec != std::errc() || ptr != end || value < minimum) return false;
    *out = value;
    return true;
}

// The setters most rows share: a flag, a non-empty text, a number at or above a minimum.
template <bool Options::*Field>
bool SetFlag(Options& o, const OptionValue&, std::string*) {
    // The value is ignored because the parser refuses one for these rows before it calls the
    // setter.
    o.*Field = true;
    return true;
}

// "--data-dir=" brings an empty text and "--data-dir" as the last word brings none; both are
// refused, with the reason left to the row's needs.
template <std::string Options::*Field>
bool SetText(Options& o, const OptionValue& value, std::string*) {
    if (!value || value->empty()) return false;
    o.*Field = *value;
    return true;
}

// Field and minimum are template arguments so that each use becomes a plain function that fits the
// row's set pointer. The field changes only after the number has passed.
template <typename T, std::optional<T> Options::*Field, T Minimum>
bool SetNumber(Options& o, const OptionValue& value, std::string*) {
    T n{};
    if (!value || !ParseNumber<T>(*value, Minimum, &n)) return false;
    o.*Field = n;
    return true;
}

// Writes a recording's VALUE for an optional number. An unset field gives nullopt, so the header
// gets no line and a replay leaves the field unset as well.
template <typename T, std::optional<T> Options::*Field>
std::optional<std::string> WriteIfGiven(const Options& o) {
    if (!(o.*Field)) return std::nullopt;
    return std::to_string(*(o.*Field));
}

// The balance report states its bound: past it a report would run for days.
bool SetRuns(Options& o, const OptionValue& value, std::string* why) {
    // SetNumber has already stored the number when the upper bound is tested; the && keeps *o.runs
    // from being read when nothing was parsed.
    if (SetNumber<int, &Options::runs, 1>(o, value, why) && *o.runs <= kMaxBalanceRuns) return true;
    // Takes back a number that parsed but is over the bound, and also one from an earlier --runs.
    // The row has no needs text, so the reason must be set here.
    o.runs.reset();
    *why = "needs a number of games from 1 to " + std::to_string(kMaxBalanceRuns);
    return false;
}

// Without a value only the flag is set and the profile stays as it was: empty, or the name an
// earlier --autoplay=NAME gave.
bool SetAutoplay(Options& o, const OptionValue& value, std::string* why) {
    o.autoplay = true;
    if (!value) return true;
    // Stored before it is looked up, so after a refusal the options still hold the unknown name;
    // the error result is what callers must heed.
    o.autoplayProfile = *value;
    if (FindSkillProfile(o.autoplayProfile)) return true;
    *why = std::string("takes a skill profile (") + SkillProfileNames() + "), not '" + o.autoplayProfile + "'";
    return false;
}

// Never fails. Without DIR the folder stays empty, which stands for the shipped level files.
bool SetCheckLevels(Options& o, const OptionValue& value, std::string*) {
    o.checkLevels = true;
    if (value) o.checkLevelsDir = *value;
    return true;
}

// Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" leaves "960x2" for the
// height and is refused. Both sides must lie in 1 to 16384.
bool SetWindow(Options& o, const OptionValue& value, std::string*) {
    const std::size_t x = value ? value->find('x') : std::string::npos;
    int w = 0, h = 0;
    // The test for a missing x comes first because it also covers a missing value, which the later
    // terms would dereference.
    if (x == std::string::npos || !ParseNumber<int>(value->substr(0, x), 1, &w) ||
        !ParseNumber<int>(value->substr(x + 1), 1, &h) || w > 16384 || h > 16384)
        return false;
    // Set only once both numbers have passed, so half a size is never kept.
    o.windowSize = std::pair{w, h};
    return true;
}

// The one place that knows the local SDK's answers to rewarded videos.
bool SetSdk(Options& o, const OptionValue& value, std::string* why) {
    // rfind from position 0 tests for the prefix alone. Without it the reason stays empty and the
    // row's needs is shown; a wrong answer after it gets a sentence that quotes the answer.
    const std::string prefix = "rewarded=";
    if (!value || value->rfind(prefix, 0) != 0) return false;
    const std::string answer = value->substr(prefix.size());
    if (answer != "ready" && answer != "none" && answer != "fail") {
        *why = "rewarded= takes ready, none or fail, not '" + answer + "'";
        return false;
    }
    o.sdkRewarded = answer;
    return true;
}

// A language code, or a locale name whose language part is taken ("de_DE.UTF-8" -> "de").
bool SetLanguage(Options& o, const OptionValue& value, std::string*) {
    // An empty result means no language could be taken from the text, and is refused. It must not
    // pass as success, since an empty language stands for the system's own.
    o.language = value ? engine::LanguageOfLocale(*value) : "";
    return !o.language.empty();
}

// The built-in player's line holds its profile ("plain" for --autoplay alone) and --levels ("-"
// when not given): "# autoplay casual 3".
std::optional<std::string> WriteAutoplay(const Options& o) {
    // Both words are written whenever there is a line, which lets ReadAutoplay insist on exactly
    // two. Without --autoplay there is no line, so --levels alone is not recorded.
    if (!o.autoplay) return std::nullopt;
    return (o.autoplayProfile.empty() ? "plain" : o.autoplayProfile) + " " +
           (o.levels ? std::to_string(*o.levels) : "-");
}

// The reverse of WriteAutoplay: "casual 3" sets autoplay, the profile casual and 3 levels; "plain
// -" sets autoplay alone and leaves the other two unset.
bool ReadAutoplay(const std::string& value, Options* o, std::string* why) {
    std::istringstream words(value);
    std::string profile, levels, extra;
    // The last read has to fail: a third word makes the line a fault instead of being dropped
    // unseen.
    if (!(words >> profile >> levels) || (words >> extra)) {
        *why = "needs a profile and a number of levels";
        return false;
    }
    // The setters word their reasons for the command line, where "plain" and "-" do not exist, so
    // their text is dropped and one that fits the header line is given.
    std::string ignored;
    if (!SetAutoplay(*o, profile == "plain" ? OptionValue() : OptionValue(profile), &ignored)) {
        *why = std::string("needs plain or a skill profile (") + SkillProfileNames() + ")";
        return false;
    }
    // The minimum of 1 holds here as on the command line, so "casual 0" is refused.
    if (levels != "-" && !SetNumber<int, &Options::levels, 1>(*o, levels, &ignored)) {
        *why = "needs a number of levels or -";
        return false;
    }
    return true;
}

// Unlike the other writers this one always gives a value: a game started without --seed is
// recorded with seed 1, so the header names a seed either way.
std::optional<std::string> WriteSeed(const Options& o) { return std::to_string(o.seed.value_or(1)); }

// The prefix is put back because this row has no reader of its own: SetSdk reads the line and
// expects "rewarded=none", not "none".
std::optional<std::string> WriteSdk(const Options& o) {
    if (o.sdkRewarded.empty()) return std::nullopt;
    return "rewarded=" + o.sdkRewarded;
}

using A = OptionArgument;
using R = InReplay;

// Row order is the order of the help and the manual page. The initializers must follow the order
// of OptionRow's members, and what a row leaves out keeps its default. The parser does not check
// that a Required argument came: it calls set with nullopt, so a setter used in such a row must
// refuse that. Where a row has a writer but no reader, its setter must accept whatever the writer
// produces.
const OptionRow kRows[] = {
    {.name = "--headless",
     .help = "run without window or audio device, at a fixed 1/60 s per frame",
     .set = SetFlag<&Options::headless>},
    {.name = "--data-dir",
     .argument = "DIR",
     .takes = A::Required,
     .help = "keep saved progress in DIR (default: $XDG_DATA_HOME/bellybash)",
     .set = SetText<&Options::dataDir>,
     .needs = "needs a folder"},
    {.name = "--seed",
     .argument = "N",
     .takes = A::Required,
     .help = "seed of the random generator",
     .set = SetNumber<std::uint64_t, &Options::seed, 0>,
     .needs = "needs a whole number",
     .inReplay = R::Recorded,
     .recorded = {"seed", WriteSeed, nullptr}},
    {.name = "--frames",
     .argument = "N",
     .takes = A::Required,
     .help = "stop after N frames",
     .set = SetNumber<std::int64_t, &Options::frames, 0>,
     .needs = "needs a number of frames (0 or more)"},
    {.name = "--scene",
     .argument = "N",
     .takes = A::Required,
     .help = "start in the scene with build index N instead of the splash",
     .set = SetNumber<int, &Options::scene, 0>,
     .needs = "needs a build index",
     .inReplay = R::Recorded,
     .recorded = {"scene", WriteIfGiven<int, &Options::scene>, nullptr}},
    {.name = "--autoplay",
     .argument = "PROFILE",
     .takes = A::OptionalAttached,
     .help = "a built-in player plays; one JSON line per finished level; PROFILE gives\n"
             "it a skill: perfect (plain --autoplay), expert, casual or novice, and its\n"
             "level lines then add profile, body and turns",
     .set = SetAutoplay,
     .inReplay = R::Recorded,
     .recorded = {"autoplay", WriteAutoplay, ReadAutoplay}},
    // Recorded on the built-in player's line.
    {.name = "--levels",
     .argument = "N",
     .takes = A::Required,
     .help = "with --autoplay: stop after N finished levels;\n"
             "with --balance: play the first N levels only",
     .set = SetNumber<int, &Options::levels, 1>,
     .needs = "needs a number of levels (1 or more)",
     .inReplay = R::Recorded},
    {.name = "--print-events",
     .help = "print scene loads and analytics events as JSON lines",
     .set = SetFlag<&Options::printEvents>},
    {.name = "--dump-store",
     .help = "print the saved progress as JSON (after the run, if --frames is given)",
     .set = SetFlag<&Options::dumpStore>},
    {.name = "--dump-scene",
     .help = "after the last frame, print the active scene as JSON",
     .set = SetFlag<&Options::dumpScene>},
    {.name = "--input",
     .argument = "FILE",
     .takes = A::Required,
     .help = "replay a script, one command a line: F down X Y, F move X Y, F up,\n"
             "F button NAME, F key KEY down, F key KEY up (KEY: Space, Enter, Escape,\n"
             "Left, Right, Up, Down, M), F screen W H (headless: the screen's new size);\n"
             "F is the frame, X Y pixels of a 540x960 screen",
     .set = SetText<&Options::inputFile>,
     .needs = "needs a pointer script file",
     .inReplay = R::OwnInput},
    {.name = "--window",
     .argument = "WxH",
     .takes = A::Required,
     .help = "open the window at W x H points (default: fit the display, as last left)",
     .set = SetWindow,
     .needs = "needs a size WxH, as in --window 540x960",
     .inReplay = R::Headless},
    {.name = "--screenshot",
     .argument = "FILE",
     .takes = A::Required,
     .help = "save the window as a PNG after the last frame (needs --frames N)",
     .set = SetText<&Options::screenshotFile>,
     .needs = "needs a PNG file name",
     .inReplay = R::Headless},
    {.name = "--balance",
     .help = "play every level --runs times per skill profile and write balance.csv\n"
             "with win-rate and coins charts into the --out folder",
     .set = SetFlag<&Options::balance>},
    {.name = "--runs",
     .argument = "N",
     .takes = A::Required,
     .help = "with --balance: games per level and profile (default 20, at most 10000)",
     .set = SetRuns},
    {.name = "--out",
     .argument = "DIR",
     .takes = A::Required,
     .help = "with --balance: the report's folder (default: balance)",
     .set = SetText<&Options::balanceOut>,
     .needs = "needs a folder for the report"},
    {.name = "--record",
     .argument = "FILE",
     .takes = A::Required,
     .help = "write the seed, the saved progress, every pointer and key event and the\n"
             "window's size changes to FILE; frames then run a fixed 1/60 s, in the window too",
     .set = SetText<&Options::recordFile>,
     .needs = "needs a file to write the recording to",
     .inReplay = R::OwnInput},
    {.name = "--replay",
     .argument = "FILE",
     .takes = A::Required,
     .help = "play a recording headless: same events, same saved progress at the end,\n"
             "kept in memory (with --data-dir DIR: in DIR, a folder without progress)",
     .set = SetText<&Options::replayFile>,
     .needs = "needs a recording made with --record"},
    {.name = "--check-levels",
     .argument = "DIR",
     .takes = A::OptionalWord,
     .help = "check the shipped level files, or those in DIR, and exit",
     .set = SetCheckLevels},
    {.name = "--sdk",
     .argument = "rewarded=ready|none|fail",
     .takes = A::Required,
     .help = "rewarded videos: ready and watched to the end (default),\n"
             "never ready, or ready but closed early",
     .set = SetSdk,
     .needs = "needs rewarded=ready, rewarded=none or rewarded=fail",
     .inReplay = R::Recorded,
     .recorded = {"sdk", WriteSdk, nullptr}},
    {.name = "--lang",
     .argument = "CODE",
     .takes = A::Required,
     .help = "show the game in language CODE: en, de or es (default: the language of\n"
             "LC_ALL, LC_MESSAGES or LANG, and English where there is no translation)",
     .set = SetLanguage,
     .needs = "needs a language code such as en, de or es"},
    {.name = "--help", .alias = "-h", .help = "print this text and exit", .set = SetFlag<&Options::help>},
    {.name = "--man", .help = "print the manual page (roff) and exit", .set = SetFlag<&Options::man>},
    {.name = "--version", .help = "print the version and exit", .set = SetFlag<&Options::version>},
};

// A line break in a meaning starts a new line in the help, indented under the first, and is plain
// filling in the manual page.
const ExitStatus kExitStatuses[] = {
    {0, "the game, the check or the report ran to its end"},
    {1, "--check-levels found a level file it refuses"},
    {2,
     "refused or stopped, with one line on stderr saying why: a bad option, a file or a\n"
     "folder that cannot be used, a broken script or recording, a level the built-in player\n"
     "cannot finish"},
};

}  // namespace

// The span views the static table, so it and the row pointers taken from it stay valid as long as
// the program runs.
std::span<const OptionRow> OptionRows() { return kRows; }

// Matches whole names only, so "--seeds" or a shortened "--see" finds nothing. The alias is tested
// for null first, since comparing a string_view with a null pointer would read through it.
const OptionRow* FindOption(std::string_view name) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const OptionRow& r) { return name == r.name || (r.alias && name == r.alias); });
    return row == std::end(kRows) ? nullptr : row;
}

// Gives "--frames N", "--check-levels [DIR]" or "--autoplay[=PROFILE]". Rows that take an argument
// must name it, as a null argument cannot be joined to a string.
std::string OptionSpelling(const OptionRow& row) {
    const std::string name = row.name;
    switch (row.takes) {
        case OptionArgument::None:
            return name;
        case OptionArgument::Required:
            return name + " " + row.argument;
        case OptionArgument::OptionalWord:
            return name + " [" + row.argument + "]";
        case OptionArgument::OptionalAttached:
            return name + "[=" + row.argument + "]";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return name;
}

// The equals sign shows that the fault lies in the attached value: "--autoplay= takes a skill
// profile (...)".
std::string OptionShownName(const OptionRow& row) {
    return row.takes == OptionArgument::OptionalAttached ? std::string(row.name) + "=" : std::string(row.name);
}

std::span<const ExitStatus> ExitStatuses() { return kExitStatuses; }

// Rows without a key are passed over, so "levels" finds nothing: that number travels on the
// autoplay line.
const OptionRow* FindRecordedOption(std::string_view key) {
    const auto row = std::find_if(std::begin(kRows), std::end(kRows),
                                  [&](const OptionRow& r) { return r.recorded.key && key == r.recorded.key; });
    return row == std::end(kRows) ? nullptr : row;
}

// `why` must be empty on entry, or an old text would hide the row's needs.
bool ReadRecordedOption(const OptionRow& row, const std::string& value, Options* options, std::string* why) {
    // A row's own reader must set its reason itself; the fallback to needs below serves only the
    // shared setters.
    if (row.recorded.read) return row.recorded.read(value, options, why);
    if (row.set(*options, value, why)) return true;
    if (why->empty()) *why = row.needs;
    return false;
}
