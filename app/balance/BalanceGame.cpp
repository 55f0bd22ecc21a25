#include "app/balance/BalanceGame.h"

#include <charconv>
#include <exception>

#include "app/loop/FrameLoop.h"
#include "app/loop/StoreRows.h"
#include "engine/store/SettingsStore.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/shell/LevelInterface.h"
#include "game/shop/ShopBanner.h"

namespace {

// Puts back what a game leaves in its process for the next one.
void ForgetEarlierGames() {
    // The objects' numbering needs nothing: freed slots are handed out lowest first, so each game
    // numbers its objects in the order it makes them, as a new process does.
    // What the game keeps in memory for the life of its process (a retry's reload keeps it).
    LevelInterface::isFail = false;
    Burger::isRandom = false;
    Burger::randomItemNo = 0;
    Cucumber::isThinRandom = false;
    Cucumber::ThinrandomItemNo = 0;
    ShopBanner::no = 0;
}

}  // namespace

std::vector<std::string> BalanceGame::ToFields() const {
    return {profile, std::to_string(seed), storeRows, dataDir.string()};
}

bool BalanceGame::FromFields(const std::vector<std::string>& fields, BalanceGame* game) {
    if (fields.size() != 4) return false;
    const std::string& seed = fields[1];
    if (std::from_chars(seed.data(), seed.data() + seed.size(), game->seed).ptr != seed.data() + seed.size())
        return false;
    game->profile = fields[0];
    game->storeRows = fields[2];
    game->dataDir = fields[3];
    return true;
}

int PlayBalanceGame(const BalanceGame& game) {
    ForgetEarlierGames();
    // The very options a game of its own would be started with.
    const ParseResult parsed = ParseOptions(
        {"--headless", "--autoplay=" + game.profile, "--levels", "1", "--seed", std::to_string(game.seed)});
    if (!parsed.error.empty()) return Fail(parsed.error);
    std::string error;
    std::unique_ptr<engine::SettingsStore> store;
    if (game.dataDir.empty()) {
        store = engine::SettingsStore::InMemory();
        if (!RestoreStoreRows(game.storeRows, *store, &error)) return Fail(error);
    } else {
        store = engine::SettingsStore::Open(game.dataDir, &error);
        if (!store) return Fail(error);
    }
    try {
        HeadlessFrontEnd headless;
        return RunFrames(parsed.options, headless, InputPlayer(InputScript{}), game.dataDir, std::move(store));
    } catch (const std::exception& e) {
        return Fail(e.what());
    }
}
