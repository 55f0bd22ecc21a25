// The game killed at any moment, and a second game on the same data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "tests/app/SpawnedGame.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

ProgramResult Game(const std::vector<std::string>& args) { return RunProgram(BELLYBASH_BINARY, args); }

// The stored value of `key`, or `fallback` when absent; fails the test when the store cannot be read.
int StoredInt(const std::string& dir, const char* key, int fallback) {
    const ProgramResult r = Game({"--dump-store", "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json store = nlohmann::json::parse(r.out, nullptr, false);
    if (!store.is_object() || !store.contains(key)) return fallback;
    return store[key].get<int>();
}

bool AnyMovedAside(const std::string& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) return true;
    return false;
}

// Where a run stands, from the lines it printed: scene loads and whether it has moved on to
// another level. A line printed after a level scene's load line comes from a later frame than the
// one that stored the move to that level (the store commits at the end of every frame).
class RunProgress {
public:
    void Saw(const std::string& line) {
        if (levelChanged_) movedOn_ = true;
        const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
        if (!event.is_object() || event.value("type", "") != "scene") return;
        const int scene = event.value("index", -1);
        if (scene < kFirstLevelScene) return;
        if (firstLevelScene_ < 0)
            firstLevelScene_ = scene;
        else if (scene != firstLevelScene_)
            levelChanged_ = true;
    }
    bool movedOn() const { return movedOn_; }

private:
    static constexpr int kFirstLevelScene = 2;
    int firstLevelScene_ = -1;
    bool levelChanged_ = false;
    bool movedOn_ = false;
};

}  // namespace

// Killed at drawn moments of a long autoplay, restarted on the same folder each time: the stored
// level never goes back, a run that moved on to another level keeps that move, and the store is
// never found damaged. Each kill comes a drawn number of the game's own lines into its run, plus
// a drawn slack; what is checked follows from the lines read alone, so a loaded machine changes
// nothing but where the kills land. Every fourth run plays on to its next level.
TEST(FaultTolerance, KillsAtRandomMomentsNeverLoseProgress) {
    const std::string dir = MakeTempFolder();
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> lines(1, 12);
    // Microseconds past the line, so kills land anywhere in the frames that follow (mid-run,
    // mid-commit); where they land decides nothing the test checks.
    std::uniform_int_distribution<int> slack(0, 150000);
    int level = 1;
    int events = 0;
    for (int kill = 0; kill < 24; ++kill) {
        const bool playOn = kill % 4 == 3;
        const int killAfter = lines(random);
        RunProgress progress;
        {
            SpawnedGame game({"--headless", "--autoplay", "--print-events", "--data-dir", dir},
                             SpawnedGame::Output::Capture);
            ASSERT_TRUE(game.running());
            int seen = 0;
            while (playOn ? !progress.movedOn() : seen < killAfter) {
                const std::optional<std::string> line = game.NextLine(std::chrono::seconds(90));
                ASSERT_TRUE(line) << "run " << kill << " stopped printing after " << seen << " lines";
                progress.Saw(*line);
                ++seen;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(slack(random)));
            game.Kill();
        }
        const int nowLevel = StoredInt(dir, "levelnumber", 1);
        const int nowEvents = StoredInt(dir, "eventlevelnumber", 0);
        ASSERT_GE(nowLevel, level + (progress.movedOn() ? 1 : 0)) << "after kill " << kill;
        ASSERT_GE(nowEvents, events) << "after kill " << kill;
        level = nowLevel;
        events = nowEvents;
    }
    EXPECT_FALSE(AnyMovedAside(dir));
    EXPECT_GT(level, 1) << "the runs played on between the kills";
}

TEST(FaultTolerance, ASecondGameOnTheSameFolderIsRefused) {
    const std::string dir = MakeTempFolder();
    // Its first printed line (the splash loaded) comes after it took the folder's lock.
    SpawnedGame first({"--headless", "--print-events", "--data-dir", dir}, SpawnedGame::Output::Capture);
    ASSERT_TRUE(first.NextLine(std::chrono::seconds(60))) << "the first game never started";

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--frames", "10", "--data-dir", dir},
          std::vector<std::string>{"--dump-store", "--data-dir", dir}}) {
        const ProgramResult second = Game(args);
        EXPECT_EQ(second.exitCode, 2);
        EXPECT_NE(second.err.find("already using the data folder '" + dir + "'"), std::string::npos) << second.err;
        EXPECT_EQ(std::count(second.err.begin(), second.err.end(), '\n'), 1) << second.err;
    }

    first.Kill();
    const ProgramResult after = Game({"--headless", "--frames", "10", "--data-dir", dir});
    EXPECT_EQ(after.exitCode, 0) << "the lock goes with its process: " << after.err;
}
