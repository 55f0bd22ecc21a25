/*
 * Starts the game binary once or more per test and checks its exit code, stdout and stderr as a
 * script calling it would see them. Saved state is prepared by writing progress.db straight
 * through SQLite, or by putting other bytes in its place, before the game starts on that data
 * folder. Scene dumps are parsed as JSON and searched by object path. The expected frame numbers,
 * texts and JSON lines are exact, so a change in boot timing or output format shows up here.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

ProgramResult Game(const std::vector<std::string>& args) { return RunProgram(BELLYBASH_BINARY, args); }

// Creates the database and its table if needed, then runs `sql` on it. An ASSERT that fails here
// leaves this function alone; the calling test carries on and fails at its own checks.
void WriteRow(const std::string& dir, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((fs::path(dir) / "progress.db").c_str(), &db), SQLITE_OK);
    // The CHECK accepts three kinds, so a row of another kind makes the next exec fail. IF NOT
    // EXISTS lets the statement run on a store that already has the table.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL "
                           "CHECK (kind IN ('int','float','string')), value NOT NULL);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

}  // namespace

// 300 frames reach past the last expected load, at frame 222.
TEST(CommandLine, HeadlessBootPrintsSceneLoadsAtTheirFrames) {
    const std::string dir = MakeTempFolder();
    const ProgramResult r = Game({"--headless", "--frames", "300", "--print-events", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::string sceneLines;
    // Other events are printed too, so just the scene lines are gathered. rfind with position 0 is
    // a prefix test: it looks for a match at the start of the line and nowhere else.
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("{\"type\":\"scene\"", 0) == 0) sceneLines += line + "\n";
    // Comparing the gathered text as a whole also catches an extra scene load or a changed order.
    EXPECT_EQ(sceneLines,
              "{\"type\":\"scene\",\"index\":0,\"frame\":0}\n"
              "{\"type\":\"scene\",\"index\":1,\"frame\":151}\n"
              "{\"type\":\"scene\",\"index\":2,\"frame\":222}\n");
    EXPECT_TRUE(fs::exists(fs::path(dir) / "progress.db"));
}

TEST(CommandLine, StoredLevelSceneIsOpened) {
    const std::string dir = MakeTempFolder();
    WriteRow(dir, "INSERT INTO prefs VALUES ('looplevels','int',10);");
    const ProgramResult r = Game({"--headless", "--frames", "300", "--print-events", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The comma after 10 keeps a longer index such as 100 from matching; the frame is left open.
    EXPECT_NE(r.out.find("{\"type\":\"scene\",\"index\":10,"), std::string::npos) << r.out;
}

TEST(CommandLine, GarbageDatabaseIsMovedAsideAndTheRunSucceeds) {
    const std::string dir = MakeTempFolder();
    // The repeated byte gives a file without SQLite's header, so it cannot be opened as a
    // database.
    const std::string garbage(4096, '\x5a');
    std::ofstream(fs::path(dir) / "progress.db", std::ios::binary) << garbage;
    const ProgramResult r = Game({"--headless", "--frames", "30", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    int asideFiles = 0;
    // The moved file is found by prefix, so whatever follows "progress.db.corrupt" in its name
    // does not matter here.
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("progress.db.corrupt", 0) == 0) {
            ++asideFiles;
            EXPECT_EQ(fs::file_size(entry.path()), garbage.size()) << "the old bytes are kept";
        }
    EXPECT_EQ(asideFiles, 1);
    EXPECT_NE(r.err.find("progress.db"), std::string::npos) << "one clear line names the file";
}

TEST(CommandLine, DumpStorePrintsSortedJson) {
    const std::string dir = MakeTempFolder();
    // One row of each kind, inserted in an order that differs from the sorted one.
    WriteRow(dir,
             "INSERT INTO prefs VALUES ('coins','int',250),('HairFillAmount','float',0.35),"
             "('Dress_selectionType','string','rare');");
    const ProgramResult r = Game({"--dump-store", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Keys sort by byte value, so the capitals D and H come before the lowercase c. The float has
    // to print as 0.35, without the extra digits of its binary value.
    EXPECT_EQ(r.out, "{\"Dress_selectionType\":\"rare\",\"HairFillAmount\":0.35,\"coins\":250}\n");
}

TEST(CommandLine, BadOptionsAndUnusableFoldersFailWithOneLine) {
    const std::string dir = MakeTempFolder();
    // A regular file cannot have a folder beneath it, so "plain-file/sub" fails as a data folder
    // whatever the user's permissions are.
    const std::string file = (fs::path(dir) / "plain-file").string();
    std::ofstream(file) << "x";
    // `mentions` is just a fragment that stderr must contain, so the rest of the wording may
    // change.
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const std::vector<Case> cases = {
        {{"--bogus"}, "--bogus"},
        {{"--frames", "many"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--seed", "-3"}, "--seed"},
        {{"--headless", "--frames", "1", "--data-dir", file + "/sub"}, "plain-file"},
        {{"--headless", "--frames", "1", "--scene", "31", "--data-dir", dir}, "--scene 31"},
        {{"--headless", "--levels", "2", "--data-dir", dir}, "add --autoplay"},
        {{"--headless", "--frames", "1", "--lang", "fr", "--data-dir", dir}, "--lang: no translation into 'fr'"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = Game(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args[0];
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        // Exactly one newline means one complete line, with no usage text or second message after
        // it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CommandLine, HelpAndVersion) {
    EXPECT_NE(Game({"--help"}).out.find("--headless"), std::string::npos);
    const ProgramResult v = Game({"--version"});
    EXPECT_EQ(v.exitCode, 0);
    // A prefix test again, which leaves the version number itself open.
    EXPECT_EQ(v.out.rfind("bellybash ", 0), 0u);
}

TEST(CommandLine, CheckLevelsPassesTheShippedFilesAndNamesABrokenCopy) {
    const ProgramResult shipped = Game({"--check-levels"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.err;

    const std::string dir = MakeTempFolder();
    for (const auto& entry : fs::directory_iterator(fs::path(BELLYBASH_CONTENT_DIR) / "levels"))
        fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename());
    // The JSON stops inside the items array, so the file cannot be parsed. The other copies stay
    // intact and must add no lines of their own to stderr.
    std::ofstream(fs::path(dir) / "07.json", std::ios::trunc) << "{\"format\": 1, \"items\": [";
    const ProgramResult broken = Game({"--check-levels", dir});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("07.json"), std::string::npos) << broken.err;
    EXPECT_EQ(std::count(broken.err.begin(), broken.err.end(), '\n'), 1) << broken.err;
}

namespace {
// Follows `path` one name per call: "Canvas/header/coins" looks for Canvas here, then for
// "header/coins" among its children. Returns null when a name is not found. The pointer points
// into `objects`, so the parsed document must outlive it. Each object visited needs a "name", and
// each one passed through needs "children".
const nlohmann::json* FindByPath(const nlohmann::json& objects, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (const auto& o : objects) {
        if (o["name"] != head) continue;
        if (slash == std::string::npos) return &o;
        // The first object with a matching name decides; a later sibling of the same name is not
        // tried if the rest of the path fails in this one.
        return FindByPath(o["children"], path.substr(slash + 1));
    }
    return nullptr;
}
}  // namespace

TEST(CommandLine, DumpSceneShowsTheFirstLevelStartScreen) {
    const std::string dir = MakeTempFolder();
    const ProgramResult r = Game({"--headless", "--frames", "400", "--dump-scene", "--data-dir", dir});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Without --print-events the dump is all of stdout, so it parses as it stands.
    const nlohmann::json dump = nlohmann::json::parse(r.out);
    EXPECT_EQ(dump["index"], 2);
    const auto& objects = dump["objects"];
    const nlohmann::json* level = FindByPath(objects, "Canvas/header/levelNumber");
    const nlohmann::json* coins = FindByPath(objects, "Canvas/header/coins/coinText");
    const nlohmann::json* girl = FindByPath(objects, "walkingPlayer/Characters/Girl");
    const nlohmann::json* boy = FindByPath(objects, "walkingPlayer/Characters/Boy");
    const nlohmann::json* boyButton = FindByPath(objects, "Canvas/startScreen/menButton");
    // Stops the test before a null pointer from FindByPath is dereferenced below.
    ASSERT_TRUE(level && coins && girl && boy && boyButton);
    // The data folder was empty, so these are the values of a new game: level 1, no coins.
    EXPECT_EQ((*level)["text"], "LEVEL 1");
    EXPECT_EQ((*coins)["text"], "0");
    EXPECT_EQ((*girl)["active"], true);
    EXPECT_EQ((*boy)["active"], false);
    EXPECT_EQ((*boyButton)["active"], true);
}

TEST(CommandLine, FightLevelsPlayedByATapScriptEndWithTheirEndCamera) {
    // Taps at fixed frames, after the start button for the bonus fight (which has no run).
    std::ostringstream taps;
    taps << "250 button StartGame\n";
    // 100 taps, at frames 330, 367 and so on up to 3993, each pressed and released in the same
    // frame. The run of 4200 frames leaves about 200 after the last one.
    for (int frame = 330; frame < 4000; frame += 37) taps << frame << " down 270 500\n" << frame << " up\n";
    for (const int scene : {14, 6}) {
        const std::string dir = MakeTempFolder();
        const std::string script = (fs::path(dir) / "taps.txt").string();
        // Scene 14 gets the script without its first line, so it begins at "330 down 270 500";
        // scene 6 keeps the StartGame line.
        std::ofstream(script) << (scene == 14 ? taps.str().substr(taps.str().find('\n') + 1) : taps.str());
        const ProgramResult r = Game({"--headless", "--scene", std::to_string(scene), "--input", script, "--frames",
                                      "4200", "--dump-scene", "--data-dir", dir});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The dump is the last line starting with {"scene", and other output may come before it.
        // The + 1 steps over the newline; if nothing is found, npos + 1 wraps to 0 and all of the
        // output is parsed.
        const nlohmann::json dump = nlohmann::json::parse(r.out.substr(r.out.rfind("\n{\"scene\"") + 1));
        const nlohmann::json* endCam = FindByPath(dump["objects"], "GameManager/endCam");
        const nlohmann::json* enemyEndCam = FindByPath(dump["objects"], "GameManager/endCam_Enemy");
        ASSERT_TRUE(endCam && enemyEndCam) << "scene " << scene;
        // Either camera will do: the fight has to be over, but who won is left open.
        EXPECT_TRUE((*endCam)["active"] == true || (*enemyEndCam)["active"] == true) << "scene " << scene;
    }
}
