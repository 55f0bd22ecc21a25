#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One game of the balance report: the built-in player with a skill profile plays one level,
// from a store given as rows and kept in memory, or from the store saved in `dataDir` (a
// campaign's, which carries on to its next level).
struct BalanceGame {
    std::string profile;
    std::uint64_t seed = 0;
    std::string storeRows;          // SettingsStore::ToJson
    std::filesystem::path dataDir;  // when set, the store there instead of storeRows

    std::vector<std::string> ToFields() const;
    static bool FromFields(const std::vector<std::string>& fields, BalanceGame* game);
};

// Plays `game` in this process as `bellybash --headless --autoplay=PROFILE --levels 1 --seed S`
// would: its lines on stdout, its faults on stderr. Returns that run's exit code. What earlier
// games left in this process is put back first, so a process can play game after game.
int PlayBalanceGame(const BalanceGame& game);
