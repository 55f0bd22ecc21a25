#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "app/balance/BalanceGame.h"
#include "app/balance/BalanceTable.h"
#include "app/loop/StoreRows.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/RunProgram.h"

namespace {

// The level line of `game` played in a process of its own, from a saved store.
std::string LevelLineOfItsOwn(const BalanceGame& game) {
    const std::string dir = MakeTempFolder();
    {
        std::string error;
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dir, &error);
        EXPECT_TRUE(store && RestoreStoreRows(game.storeRows, *store, &error)) << error;
    }
    const ProgramResult r = RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay=" + game.profile, "--levels", "1",
                                                          "--seed", std::to_string(game.seed), "--data-dir", dir});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

// The level line of `game` played here, after whatever this process played before.
std::string LevelLineHere(const BalanceGame& game) {
    std::ostringstream out;
    std::streambuf* kept = std::cout.rdbuf(out.rdbuf());
    const int code = PlayBalanceGame(game);
    std::cout.rdbuf(kept);
    EXPECT_EQ(code, 0);
    return out.str();
}

}  // namespace

TEST(BalanceGame, PlaysGameAfterGameInOneProcessAsEachInAProcessOfItsOwn) {
    // Levels with many pickups, where the order of a step's trigger events shows in the body.
    auto level = [](int n) {
        return "{\"levelnumber\":" + std::to_string(n) + ",\"looplevels\":" + std::to_string(n + 1) +
               ",\"playerhealth\":200}";
    };
    const std::vector<BalanceGame> games{{"casual", 1, level(10), {}},
                                         {"novice", 3, level(10), {}},
                                         {"casual", 3, level(10), {}},
                                         {"casual", 5, level(14), {}},
                                         {"expert", 5, level(14), {}}};
    for (const BalanceGame& g : games) {
        SCOPED_TRACE(g.profile + " " + std::to_string(g.seed) + " " + g.storeRows);
        EXPECT_EQ(LevelLineHere(g), LevelLineOfItsOwn(g));
    }
}
