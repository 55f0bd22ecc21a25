/*
 * Checks that a recorded game can be played again with the same result, and that a recording which
 * cannot be is refused with a clear message. Some tests run the game twice, once with --record and
 * once with --replay, and compare the two outputs as text. Others build a recording as a string
 * and hand it to ParseRecording, or hand rows straight to RestoreStoreRows, to reach exact values
 * and single faults. Every game gets its files from a temporary folder made by its test, so the
 * tests share no progress.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "app/loop/StoreRows.h"
#include "app/recording/RecordingFile.h"
#include "engine/store/SettingsStore.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing recording shows up as a failed
// search in the calling test.
std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets environment variables for the games a test starts, and puts them back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before setenv runs, since the pointer from getenv may
    // not survive the change.
    explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::string>>& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            setenv(name.c_str(), value.c_str(), 1);
        }
    }
    // Runs at the end of the scope, also when a failed ASSERT leaves the test early, so later
    // games see the original environment.
    ~ScopedEnvironment() {
        for (const auto& [name, old] : saved_)
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // The names with their former values; nullopt means the variable was not set, which differs
    // from set but empty.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// The recorded run's stdout (events, level lines, store) against its replay's.
void ExpectReplayMatches(const std::string& recording, const ProgramResult& recorded) {
    // The recorded run must have been started with these same two output options, or the texts
    // differ for that reason alone. A failed ASSERT here leaves this helper, not the test that
    // called it.
    const ProgramResult replayed =
        RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--print-events", "--dump-store"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}

}  // namespace

TEST(RecordReplay, AHeadlessAutoplayedGameReplaysToTheSameLogAndStore) {
    const std::string dir = MakeTempFolder();
    const std::string recording = dir + "/game.rec";
    // Two levels from stored progress: the header's start rows matter.
    const ProgramResult first = RunProgram(
        BELLYBASH_BINARY, {"--headless", "--autoplay", "--levels", "1", "--seed", "4", "--data-dir", dir + "/data"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Starts in the folder the first run left behind. Its stored progress is at level 2, so a
    // replay that began with an empty store would play other levels.
    const ProgramResult recorded = RunProgram(
        BELLYBASH_BINARY, {"--headless", "--autoplay=casual", "--levels", "2", "--seed", "9", "--frames", "100000",
                           "--data-dir", dir + "/data", "--print-events", "--dump-store", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    // Makes sure that a level was logged at all; otherwise two nearly empty outputs could agree
    // and prove little.
    ASSERT_NE(recorded.out.find("\"type\":\"level\""), std::string::npos);
    const std::string text = Slurp(recording);
    EXPECT_NE(text.find("# autoplay casual 2\n"), std::string::npos);
    EXPECT_NE(text.find("# row {\"levelnumber\":2}\n"), std::string::npos) << "the start rows are the stored progress";
    ExpectReplayMatches(recording, recorded);
}

TEST(RecordReplay, AScriptedGameInTheWindowReplaysHeadless) {
    SKIP_OR_FAIL_WITHOUT_TOOL(VirtualDisplay::MissingTools(false));
    const VirtualDisplay display(540, 960);
    ASSERT_TRUE(display.started()) << "the virtual X server did not start";
    const std::string dir = MakeTempFolder();
    const std::string script = dir + "/input.txt";
    std::ofstream(script) << "5 button StartGame\n40 down 270 700\n60 move 300 700\n90 move 200.5 700\n200 up\n";
    const std::string recording = dir + "/window.rec";
    // There is no --headless here, so this run opens a window on the virtual display, while its
    // replay needs none.
    const ProgramResult recorded =
        RunProgram(BELLYBASH_BINARY, {"--scene", "2", "--frames", "300", "--data-dir", dir + "/data", "--input", script,
                                      "--print-events", "--dump-store", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string text = Slurp(recording);
    EXPECT_NE(text.find("# front-end window\n"), std::string::npos);
    // The half pixel must reach the recording unrounded, or the replay would steer to a slightly
    // different place.
    EXPECT_NE(text.find("90 move 200.5 700\n"), std::string::npos) << text;
    ExpectReplayMatches(recording, recorded);
}

TEST(RecordReplay, FractionalPointerPositionsComeBackExactly) {
    using Kind = engine::PointerEvent::Kind;
    // The fractions have no exact binary form, so they come back equal only if enough digits are
    // written.
    const std::vector<engine::PointerEvent> events{
        {Kind::Down, {270.0f, 614.4f}}, {Kind::Move, {276.857147f, 0.1f}}, {Kind::Up, {1e-3f, 959.9f}}};
    const std::vector<engine::KeyEvent> keys{{engine::Key::Space, true}, {engine::Key::Left, false}};
    const std::vector<engine::PadEvent> pads{
        {engine::PadInput::A, 1.0f}, {engine::PadInput::LeftX, -0.123456789f}, {engine::PadInput::Start, 0.0f}};
    // The lines come out as pointer events, then keys, then pads, which the checks below rely on:
    // commands 0 to 2 are pointers, 3 and 4 keys, 5 to 7 pads.
    const std::string text =
        RecordingHeaderText({}) + RecordedEventLines(3, events, 960, keys, pads) + RecordingTrailerText(3);
    RecordingHeader header;
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseRecording(text, "r.rec", &header, &script, &error)) << error;
    ASSERT_EQ(script.commands.size(), events.size() + keys.size() + pads.size());
    for (std::size_t i = 0; i < pads.size(); ++i) {
        const InputCommand& c = script.commands[events.size() + keys.size() + i];
        EXPECT_EQ(c.kind, InputCommand::Kind::Pad);
        EXPECT_EQ(c.pad.input, pads[i].input);
        EXPECT_EQ(c.pad.value, pads[i].value) << "line " << c.line;
    }
    EXPECT_EQ(script.commands[3].kind, InputCommand::Kind::Key);
    EXPECT_EQ(script.commands[4].key.key, engine::Key::Left);
    EXPECT_FALSE(script.commands[4].key.down);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputCommand& c = script.commands[i];
        EXPECT_EQ(static_cast<float>(c.position.x), events[i].position.x);
        // Recorded positions count y from the opposite edge of the 960 pixel screen. An event at
        // 614.4 is written as 345.6, and 960 - 345.6 gives 614.4 again. The subtraction is done in
        // double and rounded to float last, so the comparison can be exact.
        EXPECT_EQ(static_cast<float>(960.0 - c.position.y), events[i].position.y) << "line " << c.line;
    }
    EXPECT_TRUE(script.commands[2].hasPosition) << "an up says where it was lifted";
    EXPECT_EQ(header.frames, 3);
}

TEST(RecordReplay, BrokenRecordingsAreRefusedWithTheirLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::string magic = "# bellybash recording 1\n";
    // Each text has one fault and is otherwise complete. The first line counts as 1, so a bad
    // header line right after it is reported as r.rec:2, and the repeated row, two lines further
    // on, as r.rec:4. Faults of the whole file, such as a missing '# frames' line, are matched
    // without a line number.
    for (const Case& c : {
             Case{"", "r.rec:0: not a bellybash recording (it is empty)"},
             Case{"5 down 1 2\n", "r.rec:1: not a bellybash recording"},
             Case{magic + "# seed x\n# store 0\n# frames 3\n", "r.rec:2: 'seed' needs a whole number"},
             Case{magic + "# screen 0 960\n# store 0\n# frames 3\n", "r.rec:2: 'screen' needs"},
             Case{magic + "# store 1\n# row [1]\n# frames 3\n", "r.rec:3: 'row' needs one store row"},
             Case{magic + "# store 2\n# row {\"a\":1}\n# frames 3\n", "the recording's store has 1 of its 2 rows"},
             Case{magic + "# store 0\n", "the recording has no '# frames' line"},
             Case{magic + "# frames 3\n", "the recording has no '# store' line"},
             Case{magic + "# store 0\n2 down 1\n# frames 3\n", "r.rec:3: 'down' needs two pixel coordinates"},
             Case{magic + "# screen 540 20000\n# store 0\n# frames 3\n", "r.rec:2: 'screen' needs"},
             Case{magic + "# store 2\n# row {\"a\":1}\n# row {\"a\":2}\n# frames 3\n",
                  "r.rec:4: the store row \"a\" comes twice"},
             Case{magic + "# store 0\n4 screen 0 0\n# frames 3\n", "r.rec:3: 'screen' needs a width and a height"},
             Case{magic + "# autoplay bogus 1\n# store 0\n# frames 3\n",
                  "r.rec:2: 'autoplay' needs plain or a skill profile"},
         }) {
        RecordingHeader header;
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseRecording(c.text, "r.rec", &header, &script, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// The longest game a recording may hold, the deepest row it reads (the store then refuses a
// row that is not a flat value, with its own message) and lines with spaces to spare.
TEST(RecordReplay, HeaderLinesAtTheCapsOrLooselySpacedAreRead) {
    // The object around the value is one level of nesting itself, so the brackets add one less
    // than the limit. With a limit of 3 the row would be {"a":[[1]]}.
    const std::string row =
        "{\"a\":" + std::string(kMaxRowNesting - 1, '[') + "1" + std::string(kMaxRowNesting - 1, ']') + "}";
    RecordingHeader header;
    InputScript script;
    std::string error;
    // The spare blanks stand before 'seed' and after the row; neither may end up in the value that
    // is read.
    EXPECT_TRUE(ParseRecording("# bellybash recording 1\n#   seed 5\n# store 1\n# row " + row + "  \n# frames " +
                                   std::to_string(kMaxRecordedFrames) + "\n",
                               "r.rec", &header, &script, &error))
        << error;
    EXPECT_EQ(header.frames, kMaxRecordedFrames);
    EXPECT_EQ(header.options.seed, 5u);
}

TEST(RecordReplay, ReplayOptionsFailWithOneLine) {
    const std::string dir = MakeTempFolder();
    // The row is valid JSON, so the recording itself can be read. It is refused later, when the
    // list has to become a store value.
    std::ofstream(dir + "/bad.rec") << "# bellybash recording 1\n# store 1\n# row {\"coins\":[1]}\n# frames 3\n";
    const ProgramResult bad = RunProgram(BELLYBASH_BINARY, {"--replay", dir + "/bad.rec"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("the store row 'coins' is not an int, a float or a string"), std::string::npos) << bad.err;
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--seed", "3"},
                                                 {"--scene", "2"},
                                                 {"--autoplay"},
                                                 {"--sdk", "rewarded=none"},
                                                 {"--window", "300x500"}}) {
        // The same unusable recording serves here: the complaint about the extra option must
        // appear although the recording could not have been played either.
        std::vector<std::string> replay{"--replay", dir + "/bad.rec"};
        replay.insert(replay.end(), args.begin(), args.end());
        const ProgramResult overridden = RunProgram(BELLYBASH_BINARY, replay);
        EXPECT_NE(overridden.exitCode, 0);
        EXPECT_NE(overridden.err.find("with the recording's own options, headless; drop " + args[0]), std::string::npos)
            << overridden.err;
    }
    const ProgramResult missing = RunProgram(BELLYBASH_BINARY, {"--replay", dir + "/none.rec"});
    EXPECT_NE(missing.err.find("cannot read the recording"), std::string::npos) << missing.err;
    // The folder of the recording does not exist. The game must exit with an error instead of
    // playing on without a recording.
    const ProgramResult unwritable = RunProgram(
        BELLYBASH_BINARY, {"--headless", "--frames", "2", "--data-dir", dir, "--record", dir + "/no/such/file"});
    EXPECT_NE(unwritable.exitCode, 0);
    EXPECT_NE(unwritable.err.find("cannot write the recording"), std::string::npos) << unwritable.err;
}

// Rows come back with their kinds, any text kept as text; anything the store could not keep
// is refused, and then nothing is written.
TEST(RecordReplay, StoreRowsAreRestoredExactlyOrRefused) {
    auto store = engine::SettingsStore::InMemory();
    std::string error;
    // The text value holds quotes, a semicolon and SQL, which must be stored as plain characters.
    // The two integers are the limits of a 32-bit int.
    ASSERT_TRUE(RestoreStoreRows(
        R"({"note":"'); DROP TABLE prefs; -- \"q\"","low":-2147483648,"high":2147483647,"f":0.1})", *store, &error))
        << error;
    EXPECT_EQ(store->GetString("note", ""), "'); DROP TABLE prefs; -- \"q\"");
    // Written as a subtraction because 2147483648 does not fit an int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(store->GetInt("low", 0), -2147483647 - 1);
    EXPECT_EQ(store->GetInt("high", 0), 2147483647);
    EXPECT_EQ(store->GetFloat("f", 0.0f), 0.1f);
    // The integers lie just outside the int range, at 2147483648 and -2147483649, or far beyond
    // it, and 1e300 is too large for a float. The other rows hold a kind the store has no place
    // for, or are not a JSON object.
    for (const char* rows :
         {R"({"kept":1,"a":18446744073709551615})", R"({"kept":1,"a":2147483648})", R"({"kept":1,"a":-2147483649})",
          R"({"kept":1,"a":1e300})", R"({"kept":1,"a":true})", R"({"kept":1,"a":null})", R"({"kept":1,"a":[1]})",
          R"({"kept":1,"a":{"b":1}})", R"([1])", "{broken"}) {
        auto fresh = engine::SettingsStore::InMemory();
        EXPECT_FALSE(RestoreStoreRows(rows, *fresh, &error)) << rows;
        // The objects with a bad value also hold a good row, 'kept'. An empty store afterwards
        // shows that the good row was not written before the bad one was found.
        EXPECT_EQ(fresh->ToJson(), "{}") << rows;
    }
}

// Without --data-dir a replay touches no folder, not even the player's default one; with it, a
// new folder gets the replay's store and a folder holding progress is refused.
TEST(RecordReplay, AReplayWritesItsStoreOnlyIntoANewFolderItIsGiven) {
    const std::string dir = MakeTempFolder();
    const std::string recording = dir + "/r.rec";
    const std::string longText(3000, 'x');  // longer than a script line
    std::ofstream(recording) << "# bellybash recording 1\n# seed 2\n# store 2\n# row {\"coins\":77}\n# row {\"note\":\""
                             << longText << "\"}\n5 down 270 700\n6 up\n# frames 20\n";
    const std::string home = dir + "/home";
    fs::create_directories(home);
    ProgramResult inMemory;
    {
        // Points the default data folder into the empty home made above, so that a stray write
        // would land where the test can see it. The inner scope puts the variables back before the
        // next game starts.
        ScopedEnvironment env({{"HOME", home}, {"XDG_DATA_HOME", home + "/share"}});
        inMemory = RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--dump-store"});
    }
    ASSERT_EQ(inMemory.exitCode, 0) << inMemory.err;
    EXPECT_NE(inMemory.out.find("\"note\":\"" + longText + "\""), std::string::npos);
    EXPECT_TRUE(fs::is_empty(home)) << "the replay wrote into the player's folders";

    // The same replay, now with a folder that does not exist yet.
    const ProgramResult kept = RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--data-dir", dir + "/new"});
    ASSERT_EQ(kept.exitCode, 0) << kept.err;
    // A separate game reads the folder back. Equal output shows that the replay saved the same
    // store it ends with when it runs in memory.
    const ProgramResult stored = RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", dir + "/new"});
    EXPECT_EQ(stored.out, inMemory.out);

    // By now the folder holds the progress of the replay above, so the identical command must be
    // refused.
    const ProgramResult again = RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--data-dir", dir + "/new"});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_NE(again.err.find("needs a folder without saved progress"), std::string::npos) << again.err;
    EXPECT_EQ(RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", dir + "/new"}).out, stored.out)
        << "the refused replay changed nothing";
}

// A key press is recorded as the key alone: the replay's shortcuts make its click again, once.
TEST(RecordReplay, AShortcutKeyIsRecordedAsTheKeyNotItsClick) {
    const std::string dir = MakeTempFolder();
    // A key line has the word key after its frame number and a pointer line does not. This is how
    // the recording is searched below for a click at frame 10.
    std::ofstream(dir + "/keys.txt") << "10 key Enter down\n12 key Enter up\n";
    const std::string recording = dir + "/keys.rec";
    const ProgramResult recorded = RunProgram(
        BELLYBASH_BINARY, {"--headless", "--scene", "2", "--frames", "40", "--input", dir + "/keys.txt", "--data-dir",
                           dir + "/data", "--print-events", "--dump-scene", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string text = Slurp(recording);
    EXPECT_NE(text.find("10 key Enter down\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("10 down"), std::string::npos) << "the click Enter made was recorded: " << text;
    // Compares the scene as well as the events, since a click that was lost or made twice could
    // change either. ExpectReplayMatches asks for the store instead, so it does not fit here.
    const ProgramResult replayed =
        RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--print-events", "--dump-scene"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}

// A game that died mid-recording left its events up to its last frame: refused as it stands,
// replayed up to a frame that is asked for.
TEST(RecordReplay, ARecordingCutShortReplaysOnlyWithAFrameCount) {
    const std::string dir = MakeTempFolder();
    const std::string recording = dir + "/crashed.rec";
    const ProgramResult recorded =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay", "--scene", "2", "--frames", "200", "--data-dir",
                                      dir + "/data", "--print-events", "--dump-store", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    std::string text = Slurp(recording);
    // Cuts off the trailer, searching from the end because it is the last thing written. What
    // remains is what a game that never finished would leave.
    text.erase(text.rfind("# frames"));
    std::ofstream(recording, std::ios::trunc) << text;
    const ProgramResult refused = RunProgram(BELLYBASH_BINARY, {"--replay", recording});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("--frames N replays its first N frames"), std::string::npos) << refused.err;
    // Asks for the 200 frames that were recorded; with fewer, the output would end earlier and
    // could not match.
    const ProgramResult replayed =
        RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--frames", "200", "--print-events", "--dump-store"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}
