// What building a level scene costs: the game loads a whole scene at every level change, so
// this time is spent between every two levels. Each iteration loads the next level scene into a
// running game and runs the frame that builds it.
#include <benchmark/benchmark.h>

#include <memory>

#include "content/GameBuildList.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/sdk/RecordingSdk.h"
#include "engine/store/SettingsStore.h"
#include "game/shell/SceneIndices.h"

namespace {

void LevelBuild(benchmark::State& state) {
    engine::Log::SetConsoleLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    engine::RecordingSdk sdk;
    engine::PublisherSdk::SetCurrent(&sdk);
    {
        engine::EngineConfig config;
        config.buildList = MakeGameBuildList();
        config.store = engine::SettingsStore::InMemory();
        config.seed = 7;
        auto game = std::make_unique<engine::Engine>(std::move(config));
        game->Boot(SceneIndices::firstLevel);
        game->Step(1.0f / 60.0f);
        int scene = SceneIndices::firstLevel;
        for (auto _ : state) {
            scene = scene == SceneIndices::lastLevel ? SceneIndices::firstLevel : scene + 1;
            game->LoadScene(scene);
            game->Step(1.0f / 60.0f);
        }
    }
    engine::PublisherSdk::SetCurrent(nullptr);
}

}  // namespace

BENCHMARK(LevelBuild)->Unit(benchmark::kMillisecond);
