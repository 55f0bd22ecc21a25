// Command lines, scripts and data folders an examiner would try: each ends in one clear line
// (control characters escaped), exit code 2, and never a hang or a crash.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/recording/InputScript.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

ProgramResult Game(const std::vector<std::string>& args) { return RunProgram(BELLYBASH_BINARY, args); }

// Writes the bytes unchanged, since binary mode keeps escape bytes and line ends as given. The
// stream is a temporary that closes at the end of its statement, so the file is complete when the
// path is returned and the call can sit inside a case's argument list.
std::string Script(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = (fs::path(dir) / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// True when a byte below 0x20 or the byte 0x7f is found; a newline is let through because it ends
// the error line. The cast matters where char is signed: the 0xc3 that starts an é would be
// negative there and count as below 0x20, while as an unsigned byte it is 195 and passes.
bool HasControlCharacters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c != '\n' && (byte < 0x20 || byte == 0x7f);
    });
}

}  // namespace

TEST(HostileInput, CommandLinesFailWithOneEscapedLine) {
    const std::string dir = MakeTempFolder();
    const std::string data = (fs::path(dir) / "data").string();
    // Each added part is 200 characters, short enough for a usual file name, so it is the length
    // of the whole path that cannot be used. The name in longName is the opposite case: a single
    // part of 300 characters, past the usual limit of 255.
    std::string deep = dir;
    while (deep.size() < 5000) deep += "/" + std::string(200, 'd');
    const std::string longName = (fs::path(dir) / std::string(300, 'n')).string();
    const std::string plainFile = Script(dir, "plain", "x");
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The Script calls run while this list is built, so every input file exists before the first
    // game starts. /dev/zero never ends, so reading it must stop at a size limit rather than at
    // the end of the file. The words nan and inf are there because common number parsers accept
    // them, though they are no pixel positions. The path below plainFile cannot be made because
    // its parent is a regular file.
    const std::vector<Case> cases = {
        {{"--headless", "--frames", "1", "--data-dir", longName}, "File name too long"},
        {{"--dump-store", "--data-dir", longName}, "File name too long"},
        {{"--headless", "--frames", "1", "--data-dir", deep}, "Cannot use the data folder"},
        {{"--dump-store", "--data-dir", deep}, "Cannot use the data folder"},
        {{"--bogus\x1b[2J\a"}, "--bogus\\x1b[2J\\x07"},
        {{"--caf\xc3\xa9\xff\xc2\x9b"}, "--caf\xc3\xa9\\xff\\xc2\\x9b"},
        {{"--headless", "--frames", "1", "--data-dir", plainFile + "/a\rb"}, "a\\rb"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--input", "/dev/zero"}, "longer than"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--input", dir}, "is a directory"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--input", Script(dir, "nan", "2 down nan 40\n")},
         "two pixel coordinates"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--input", Script(dir, "inf", "2 move 10 -inf\n")},
         "two pixel coordinates"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--input",
          Script(dir, "long", "2 button " + std::string(5000, 'B') + "\n")},
         "line is longer than"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--input", Script(dir, "ctl", "2 \x1b[31m 1 2\n")},
         "\\x1b[31m"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = Game(c.args);
        const std::string& first = c.args[0].size() > 60 ? c.args[0].substr(0, 60) : c.args[0];
        EXPECT_EQ(r.exitCode, 2) << first << ": " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // Exactly one newline means that the message ended its line and that no newline came
        // through raw from the input.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(HasControlCharacters(r.err)) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

TEST(HostileInput, ScriptsPastTheCapsAreRefused) {
    InputScript script;
    std::string error;
    // Nothing but newlines, one byte past the cap, so the size is the only thing to refuse.
    EXPECT_FALSE(ParseInputScript(std::string(kMaxInputScriptBytes + 1, '\n'), "big.txt", &script, &error));
    EXPECT_NE(error.find("longer than"), std::string::npos) << error;
    std::string atCaps;
    // "1 button " is 9 characters, so each line is exactly kMaxInputScriptLine long before its
    // newline, which the + 1 counts. The loop stops after four lines, or sooner if another would
    // pass the cap on the whole script, so a line at the limit is shown to be accepted.
    for (std::size_t i = 0; atCaps.size() + kMaxInputScriptLine + 1 <= kMaxInputScriptBytes && i < 4; ++i)
        atCaps += "1 button " + std::string(kMaxInputScriptLine - 9, 'b') + "\n";
    EXPECT_TRUE(ParseInputScript(atCaps, "ok.txt", &script, &error)) << error;
}

// A stored scene index that is no level scene (the boot scenes would load each other for ever)
// opens the first level with one line.
TEST(HostileInput, AStoredBootSceneOpensTheFirstLevel) {
    const std::string dir = MakeTempFolder();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((fs::path(dir) / "progress.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                           "CHECK (kind IN ('int','float','string')), value NOT NULL);"
                           "INSERT INTO prefs VALUES ('looplevels','int',1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The row is already committed, as no transaction was opened; closing lets go of the file
    // before the game opens it in its own process.
    sqlite3_close(db);
    const ProgramResult r = Game({"--headless", "--frames", "400", "--print-events", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The comma after the 2 keeps an index such as 20 from matching.
    EXPECT_NE(r.out.find("{\"type\":\"scene\",\"index\":2,"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("stored level scene 1 is not a level scene"), std::string::npos) << r.err;
}

TEST(HostileInput, AFifoInPlaceOfTheDatabaseIsMovedAsideWithoutWaiting) {
    const std::string dir = MakeTempFolder();
    // A plain open of a FIFO for reading waits until something opens it for writing, and nothing
    // here ever does, so a game that simply opened it would hang this test.
    ASSERT_EQ(mkfifo((fs::path(dir) / "progress.db").c_str(), 0644), 0);
    const ProgramResult r = Game({"--headless", "--frames", "10", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("a FIFO, not a regular file"), std::string::npos) << r.err;
    // The run has to leave a new database file under the old name, not just get past the FIFO.
    EXPECT_TRUE(fs::is_regular_file(fs::path(dir) / "progress.db"));
}

// Recordings that cannot be replayed and paths a recording cannot be written to: one line each,
// exit 2, never an abort, a stack overflow or a wait; the saved progress stays as it was.
TEST(HostileInput, RecordingsThatCannotBeReplayedOrWrittenFailWithOneLine) {
    const std::string dir = MakeTempFolder();
    const std::string data = (fs::path(dir) / "data").string();
    fs::create_directories(data);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((fs::path(data) / "progress.db").c_str(), &db), SQLITE_OK);
    // This row is the progress that must survive: one case below names this very database as the
    // file to record to, and the last line of the test reads the row back.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                           "CHECK (kind IN ('int','float','string')), value NOT NULL);"
                           "INSERT INTO prefs VALUES ('coins','int',77);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    const std::string fifo = (fs::path(dir) / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const std::string header = "# bellybash recording 1\n# store 1\n";
    // The brackets are never closed, so the text is broken JSON as well; the expected message
    // shows that the depth limit is met before the missing ends are.
    const std::string deep(100000, '[');
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The replay cases share a good header, so each is refused for the line after it. The frame
    // count in the endless case is the largest signed 64-bit number: it can still be read as a
    // number, so only a range check turns it down.
    const std::vector<Case> cases = {
        {{"--replay", Script(dir, "empty-row.rec", header + "# row\n# frames 3\n")}, "'row' needs one store row"},
        {{"--replay", Script(dir, "deep.rec", header + "# row {\"a\":" + deep + "}\n# frames 3\n")},
         "'row' nests deeper than"},
        {{"--replay", Script(dir, "endless.rec", header + "# row {\"a\":1}\n# frames 9223372036854775807\n")},
         "'frames' needs a number of frames, 0 to 5184000"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--record", data + "/progress.db"},
         "it is the game's own progress.db in its data folder"},
        {{"--headless", "--frames", "1", "--data-dir", data, "--record", fifo}, "it is a FIFO, not a regular file"},
    };
    for (const Case& c : cases) {
        // Under a time limit, so a recording that would wait or play for ever fails here instead.
        std::vector<std::string> args{"60", BELLYBASH_BINARY};
        // The list becomes the limit in seconds, the program, then the program's own arguments.
        // timeout passes on the exit code of a program that ends in time and gives 124 when the
        // limit runs out, so a hang cannot look like the expected 2.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramResult r = RunProgram("/usr/bin/timeout", args);
        EXPECT_EQ(r.exitCode, 2) << c.args.back() << ": " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The whole output is compared, so a changed coin count, a lost row or an extra key left by
    // one of the refused runs would fail here.
    EXPECT_EQ(Game({"--dump-store", "--data-dir", data}).out, "{\"coins\":77}\n");
}
