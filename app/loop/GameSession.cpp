/*
 * Turns the parsed options into a running game in two calls: the first configures an engine that
 * has no scene yet, the second checks the wanted index against that engine's own build list and
 * boots it.
 */
#include "app/loop/GameSession.h"

#include <iostream>

#include "content/GameBuildList.h"
#include "game/shell/SceneIndices.h"

std::unique_ptr<engine::Engine> MakeGameEngine(const Options& o, std::unique_ptr<engine::SettingsStore> store) {
    engine::EngineConfig config;
    config.buildList = MakeGameBuildList();
    config.store = std::move(store);
    // Runs without a seed option share the seed 1.
    config.seed = o.seed.value_or(1);
    auto game = std::make_unique<engine::Engine>(std::move(config));
    if (o.printEvents) {
        // std::endl flushes each line, so a reader on a pipe sees it as the scene loads.
        game->onSceneLoaded = [](int index, std::int64_t frame) {
            std::cout << "{\"type\":\"scene\",\"index\":" << index << ",\"frame\":" << frame << "}" << std::endl;
        };
    }
    return game;
}

bool BootFirstScene(engine::Engine& game, const Options& o, std::string* error) {
    const int firstScene = o.scene.value_or(SceneIndices::splash);
    if (!game.buildList().ByIndex(firstScene)) {
        *error = "--scene " + std::to_string(firstScene) + " is not a scene of the game (0 to " +
                 std::to_string(SceneIndices::lastLevel) + ")";
        return false;
    }
    return game.Boot(firstScene);
}
