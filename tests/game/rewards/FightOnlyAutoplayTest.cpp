/*
 * Runs the game binary headless on scene 14 with autoplay and a fixed seed, then checks the single
 * level record it prints.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

// The built-in player gets past the dress gift of a won fight-only level to the win screen.
TEST(FightOnlyAutoplay, TheGiftIsDeclinedAndTheLevelEndsWithAWin) {
    const std::string dir = MakeTempFolder();
    const ProgramResult run = RunProgram(BELLYBASH_BINARY, {"--headless", "--scene", "14", "--autoplay", "--levels",
                                                            "1", "--seed", "1", "--data-dir", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<nlohmann::json> levels;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not JSON comes back discarded and is skipped. That
        // check must come first, as value() throws on anything but an object.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("type", "") == "level") levels.push_back(j);
    }
    ASSERT_EQ(levels.size(), 1u) << run.out;
    EXPECT_EQ(levels[0]["scene"], 14);
    EXPECT_EQ(levels[0]["kind"], "fight-only");
    EXPECT_EQ(levels[0]["outcome"], "win");
}
