// The game killed at any moment, and a second game on the same data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <nlohmann/json.hpp>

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

void WaitForFile(const fs::path& file) {
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

// Killed at random frames of a long autoplay, restarted on the same folder each time: the stored
// level never goes back and the store is never found damaged.
TEST(FaultTolerance, KillsAtRandomMomentsNeverLoseProgress) {
    // Kill moments are spread over about one level's playing time on this build (a sanitizer
    // build plays several times slower), so some runs finish a level and some die inside one.
    const auto start = std::chrono::steady_clock::now();
    const ProgramResult calibration = Game({"--headless", "--autoplay", "--levels", "1", "--data-dir", MakeTempFolder()});
    ASSERT_EQ(calibration.exitCode, 0) << calibration.err;
    const auto levelMillis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    const std::string dir = MakeTempFolder();
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> millis(levelMillis / 10, levelMillis * 3 / 2);
    int level = 1;
    int events = 0;
    for (int kill = 0; kill < 24; ++kill) {
        {
            SpawnedGame game({"--headless", "--autoplay", "--data-dir", dir});
            ASSERT_TRUE(game.running());
            std::this_thread::sleep_for(std::chrono::milliseconds(millis(random)));
            game.Kill();
        }
        const int nowLevel = StoredInt(dir, "levelnumber", 1);
        const int nowEvents = StoredInt(dir, "eventlevelnumber", 0);
        ASSERT_GE(nowLevel, level) << "after kill " << kill;
        ASSERT_GE(nowEvents, events) << "after kill " << kill;
        level = nowLevel;
        events = nowEvents;
    }
    EXPECT_FALSE(AnyMovedAside(dir));
    EXPECT_GT(level, 1) << "the runs played on between the kills";
}

TEST(FaultTolerance, ASecondGameOnTheSameFolderIsRefused) {
    const std::string dir = MakeTempFolder();
    SpawnedGame first({"--headless", "--data-dir", dir});
    WaitForFile(fs::path(dir) / "progress.db");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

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
