#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/RecordingFile.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && fs::exists(fs::path(dir) / name)) return (fs::path(dir) / name).string();
    return {};
}

// The recorded run's stdout (events, level lines, store) against its replay's.
void ExpectReplayMatches(const std::string& recording, const ProgramResult& recorded) {
    const ProgramResult replayed = RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--print-events", "--dump-store"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}

}  // namespace

TEST(RecordReplay, AHeadlessAutoplayedGameReplaysToTheSameLogAndStore) {
    const std::string dir = MakeTempFolder();
    const std::string recording = dir + "/game.rec";
    // Two levels from stored progress: the header's start rows matter.
    const ProgramResult first = RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay", "--levels", "1", "--seed", "4",
                                                              "--data-dir", dir + "/data"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const ProgramResult recorded =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay=casual", "--levels", "2", "--seed", "9", "--frames", "100000",
                                      "--data-dir", dir + "/data", "--print-events", "--dump-store", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    ASSERT_NE(recorded.out.find("\"type\":\"level\""), std::string::npos);
    const std::string text = Slurp(recording);
    EXPECT_NE(text.find("# autoplay casual 2\n"), std::string::npos);
    EXPECT_NE(text.find("# row {\"levelnumber\":2}\n"), std::string::npos) << "the start rows are the stored progress";
    ExpectReplayMatches(recording, recorded);
}

TEST(RecordReplay, AScriptedGameInTheWindowReplaysHeadless) {
    const std::string xvfbRun = FindOnPath("xvfb-run");
    if (xvfbRun.empty()) GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
    const std::string dir = MakeTempFolder();
    const std::string script = dir + "/input.txt";
    std::ofstream(script) << "5 button StartGame\n40 down 270 700\n60 move 300 700\n90 move 200.5 700\n200 up\n";
    const std::string recording = dir + "/window.rec";
    const std::vector<std::string> args{"-a", "-s", "-screen 0 540x960x24", BELLYBASH_BINARY, "--scene", "2", "--frames",
                                        "300", "--data-dir", dir + "/data", "--input", script, "--print-events",
                                        "--dump-store", "--record", recording};
    ProgramResult recorded = RunProgram(xvfbRun, args);
    // Two virtual servers starting at once can pick the same display number: one retry.
    if (recorded.exitCode != 0 && recorded.err.find("Xvfb") != std::string::npos) recorded = RunProgram(xvfbRun, args);
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string text = Slurp(recording);
    EXPECT_NE(text.find("# front-end window\n"), std::string::npos);
    EXPECT_NE(text.find("90 move 200.5 700\n"), std::string::npos) << text;
    ExpectReplayMatches(recording, recorded);
}

TEST(RecordReplay, FractionalPointerPositionsComeBackExactly) {
    using Kind = engine::PointerEvent::Kind;
    const std::vector<engine::PointerEvent> events{
        {Kind::Down, {270.0f, 614.4f}}, {Kind::Move, {276.857147f, 0.1f}}, {Kind::Up, {1e-3f, 959.9f}}};
    const std::vector<engine::KeyEvent> keys{{engine::Key::Space, true}, {engine::Key::Left, false}};
    const std::string text = RecordingHeaderText({}) + RecordedEventLines(3, events, 960, keys) + RecordingTrailerText(3);
    RecordingHeader header;
    InputScript script;
    std::string error;
    ASSERT_TRUE(ParseRecording(text, "r.rec", &header, &script, &error)) << error;
    ASSERT_EQ(script.commands.size(), events.size() + keys.size());
    EXPECT_EQ(script.commands[3].kind, InputCommand::Kind::Key);
    EXPECT_EQ(script.commands[4].key.key, engine::Key::Left);
    EXPECT_FALSE(script.commands[4].key.down);
    for (std::size_t i = 0; i < events.size(); ++i) {
        const InputCommand& c = script.commands[i];
        EXPECT_EQ(static_cast<float>(c.position.x), events[i].position.x);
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
         }) {
        RecordingHeader header;
        InputScript script;
        std::string error;
        EXPECT_FALSE(ParseRecording(c.text, "r.rec", &header, &script, &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(RecordReplay, ReplayOptionsFailWithOneLine) {
    const std::string dir = MakeTempFolder();
    std::ofstream(dir + "/bad.rec") << "# bellybash recording 1\n# store 1\n# row {\"coins\":[1]}\n# frames 3\n";
    const ProgramResult bad = RunProgram(BELLYBASH_BINARY, {"--replay", dir + "/bad.rec"});
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("the store row 'coins' is not an int, a float or a string"), std::string::npos) << bad.err;
    const ProgramResult missing = RunProgram(BELLYBASH_BINARY, {"--replay", dir + "/none.rec"});
    EXPECT_NE(missing.err.find("cannot read the recording"), std::string::npos) << missing.err;
    const ProgramResult unwritable =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--frames", "2", "--data-dir", dir, "--record", dir + "/no/such/file"});
    EXPECT_NE(unwritable.exitCode, 0);
    EXPECT_NE(unwritable.err.find("cannot write the recording"), std::string::npos) << unwritable.err;
}
