// The table of options drives the parser, --help and a recording's header: each must follow it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "app/cli/OptionTable.h"
#include "app/cli/Options.h"
#include "app/recording/RecordingFile.h"
#include "tests/support/RunProgram.h"

namespace {

ParseResult Parse(const std::vector<std::string>& args) { return ParseOptions(args); }

}  // namespace

// Both spellings must give the same options. The --headless that follows shows that exactly one
// argument was consumed: were it swallowed as a value, or the value left over, the checks below
// would fail.
TEST(OptionTable, AnArgumentMayFollowAsAWordOrAfterAnEqualsSign) {
    struct Case {
        std::string option;
        std::string value;
        std::function<bool(const Options&)> holds;
    };
    // Some values probe an edge. The seed is the largest unsigned 64-bit number, 0 frames is
    // accepted, and de_AT.UTF-8 is cut down to de. The --sdk value has an equals sign of its own,
    // so in --sdk=rewarded=fail the split must come at the first one.
    const std::vector<Case> cases = {
        {"--data-dir", "d", [](const Options& o) { return o.dataDir == "d"; }},
        {"--seed", "18446744073709551615", [](const Options& o) { return o.seed == 18446744073709551615u; }},
        {"--frames", "0", [](const Options& o) { return o.frames == 0; }},
        {"--scene", "14", [](const Options& o) { return o.scene == 14; }},
        {"--levels", "3", [](const Options& o) { return o.levels == 3; }},
        {"--input", "run.txt", [](const Options& o) { return o.inputFile == "run.txt"; }},
        {"--window", "300x500",
         [](const Options& o) {
             return o.windowSize == std::pair{300, 500};
         }},
        {"--screenshot", "s.png", [](const Options& o) { return o.screenshotFile == "s.png"; }},
        {"--runs", "2", [](const Options& o) { return o.runs == 2; }},
        {"--out", "o", [](const Options& o) { return o.balanceOut == "o"; }},
        {"--record", "r.rec", [](const Options& o) { return o.recordFile == "r.rec"; }},
        {"--replay", "r.rec", [](const Options& o) { return o.replayFile == "r.rec"; }},
        {"--check-levels", "dir", [](const Options& o) { return o.checkLevels && o.checkLevelsDir == "dir"; }},
        {"--sdk", "rewarded=fail", [](const Options& o) { return o.sdkRewarded == "fail"; }},
        {"--lang", "de_AT.UTF-8", [](const Options& o) { return o.language == "de"; }},
    };
    for (const Case& c : cases) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{c.option, c.value, "--headless"},
              std::vector<std::string>{c.option + "=" + c.value, "--headless"}}) {
            const ParseResult r = Parse(args);
            EXPECT_EQ(r.error, "") << args[0];
            EXPECT_TRUE(c.holds(r.options)) << args[0];
            EXPECT_TRUE(r.options.headless) << args[0] << ": the next option was taken for an argument";
            // The list of given options holds names without values, in command-line order, and is
            // the same for both spellings.
            EXPECT_EQ(r.options.given, (std::vector<std::string>{c.option, "--headless"}));
        }
    }
    // After '=' anything is the argument, even what looks like an option.
    EXPECT_EQ(Parse({"--data-dir=--odd"}).options.dataDir, "--odd");
    // A profile is taken only after the equals sign. As a separate word, casual is refused as an
    // unknown option, which the next test checks.
    EXPECT_EQ(Parse({"--autoplay=casual"}).options.autoplayProfile, "casual");
    EXPECT_TRUE(Parse({"-h"}).options.help);
}

TEST(OptionTable, RefusedArgumentsNameTheOption) {
    // Each message is the start of the expected error. An empty value after the equals sign counts
    // as missing, and --seed followed by --headless is refused instead of losing the second option
    // silently.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--seed="}, "--seed needs a whole number"},
        {{"--seed", "--headless"}, "--seed needs a whole number"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--window=0x10"}, "--window needs a size WxH"},
        {{"--levels=0"}, "--levels needs a number of levels (1 or more)"},
        {{"--autoplay="}, "--autoplay= takes a skill profile"},
        {{"--autoplay", "casual"}, "unknown option 'casual'"},
        {{"--sdk=rewarded=maybe"}, "--sdk rewarded= takes ready, none or fail, not 'maybe'"},
        {{"--sdk=ready"}, "--sdk needs rewarded=ready, rewarded=none or rewarded=fail"},
        {{"--lang=C"}, "--lang needs a language code such as en, de or es"},
        {{"--bogus=1"}, "unknown option '--bogus=1'"},
    };
    // Position 0 means the error begins with the message; more text may follow it.
    for (const auto& [args, message] : cases) EXPECT_EQ(Parse(args).error.find(message), 0u) << Parse(args).error;
}

TEST(OptionTable, HelpListsEveryOptionAndExitStatusWithinAHundredColumns) {
    const std::string help = UsageText();
    for (const OptionRow& row : OptionRows()) {
        const std::string spelling = OptionSpelling(row);
        EXPECT_NE(help.find("[" + spelling + "]"), std::string::npos) << spelling << " is not in the synopsis";
        // A help text may span several lines and only its first is looked for. Without a line
        // break find gives npos, and substr then takes the whole text.
        const std::string firstLine = std::string(row.help).substr(0, std::string(row.help).find('\n'));
        EXPECT_NE(help.find("  " + spelling), std::string::npos) << spelling;
        EXPECT_NE(help.find(firstLine), std::string::npos) << spelling;
    }
    // The spaces around the code keep a digit inside some other number from passing for a status
    // row.
    for (const ExitStatus& status : ExitStatuses())
        EXPECT_NE(help.find("  " + std::to_string(status.code) + "   "), std::string::npos) << status.code;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
}

// A recording keeps the options the table marks recorded, and only those.
TEST(OptionTable, ARecordingHeaderKeepsTheRecordedOptions) {
    // Mixes options that a recording keeps with --frames, --print-events, --data-dir and --runs,
    // which it must drop.
    const ParseResult given =
        Parse({"--seed", "42", "--scene", "6", "--autoplay=novice", "--levels", "4", "--sdk", "rewarded=none",
               "--frames", "90", "--print-events", "--data-dir", "d", "--runs", "3"});
    ASSERT_EQ(given.error, "");
    RecordingHeader written;
    written.options = given.options;
    // The trailer supplies the '# frames' line, without which ParseRecording refuses the text.
    const std::string text = RecordingHeaderText(written) + RecordingTrailerText(90);
    // The level count has no line of its own: --autoplay=novice with --levels 4 becomes '#
    // autoplay novice 4'.
    for (const char* line : {"# seed 42\n", "# scene 6\n", "# autoplay novice 4\n", "# sdk rewarded=none\n"})
        EXPECT_NE(text.find(line), std::string::npos) << text;
    RecordingHeader read;
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseRecording(text, "r.rec", &read, &script, &error)) << error;
    const Options& o = read.options;
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.scene, 6);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.autoplayProfile, "novice");
    EXPECT_EQ(o.levels, 4);
    EXPECT_EQ(o.sdkRewarded, "none");
    // The trailer's 90 frames must not come back as a --frames option, although the command line
    // gave the same number.
    EXPECT_FALSE(o.frames || o.printEvents || o.runs || !o.dataDir.empty()) << "kept an option it should not";

    // With neither a profile nor a level count given, the line still has both fields: plain for
    // the profile and a dash for the count.
    RecordingHeader plain;
    plain.options.autoplay = true;
    EXPECT_NE(RecordingHeaderText(plain).find("# autoplay plain -\n"), std::string::npos);
    EXPECT_EQ(RecordingHeaderText({}).find("# scene"), std::string::npos) << "an option not given has no line";
}

// Every option a replay cannot take beside its recording is refused, naming it.
TEST(OptionTable, AReplayRefusesEveryOptionItCannotTake) {
    const std::string dir = MakeTempFolder();
    // The smallest recording that can be read: the first line, an empty store and a frame count.
    // Whatever is refused below is therefore refused because of the added option.
    std::ofstream(dir + "/r.rec") << "# bellybash recording 1\n# store 0\n# frames 3\n";
    // One working command line for each refused option, looked up by the row's name. The --levels
    // sample brings --autoplay along, which a replay refuses too, yet the message must name
    // --levels.
    const std::map<std::string, std::vector<std::string>> samples = {
        {"--seed", {"--seed", "3"}},
        {"--scene", {"--scene", "2"}},
        {"--autoplay", {"--autoplay"}},
        {"--levels", {"--levels", "2", "--autoplay"}},
        {"--input", {"--input", "x.txt"}},
        {"--window", {"--window", "300x500"}},
        {"--screenshot", {"--screenshot", "s.png"}},
        {"--record", {"--record", dir + "/again.rec"}},
        {"--sdk", {"--sdk", "rewarded=none"}},
    };
    for (const OptionRow& row : OptionRows()) {
        if (row.inReplay == InReplay::Kept) continue;
        const auto sample = samples.find(row.name);
        // A new table row that a replay does not keep fails here until it gets a sample above, so
        // no refusal goes untested.
        ASSERT_NE(sample, samples.end()) << "no sample for " << row.name;
        std::vector<std::string> args{"--replay", dir + "/r.rec"};
        args.insert(args.end(), sample->second.begin(), sample->second.end());
        const ProgramResult r = RunProgram(BELLYBASH_BINARY, args);
        EXPECT_EQ(r.exitCode, 2) << row.name;
        // The line break after the name makes the match exact: a longer option that starts with
        // the same letters would not pass.
        EXPECT_NE(r.err.find(std::string("; drop ") + row.name + "\n"), std::string::npos) << r.err;
    }
}
