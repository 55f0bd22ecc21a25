// A real level headless: level 1 built as the game builds it, played to its end by the built-in
// player at 1/60 s per frame, as fast as possible. Prints one JSON line with the game's own cost
// per frame (the engine step: every component, physics, tweens, UI) and, apart, what the player
// driving it costs, so the level can be held against the runner workload's frame.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/loop/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/store/SettingsStore.h"
#include "game/shell/SceneIndices.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr std::int64_t kFrameLimit = 30000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

int main() {
    engine::Log::SetConsoleLevel(static_cast<int>(engine::LogLevel::Error) + 1);
    const std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("bellybash-level-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    int exitCode = 1;
    {
        std::string error;
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dataDir, &error);
        if (!store) {
            std::fprintf(stderr, "level_workload: %s\n", error.c_str());
            return 2;
        }
        engine::LocalSdkSettings sdkSettings;
        sdkSettings.headless = true;
        engine::LocalSdk sdk(sdkSettings, dataDir);
        engine::PublisherSdk::SetCurrent(&sdk);

        Options options;
        options.headless = true;
        options.seed = 7;
        options.scene = SceneIndices::firstLevel;
        std::unique_ptr<engine::Engine> game = MakeGameEngine(options, std::move(store));
        if (!BootFirstScene(*game, options, &error)) {
            std::fprintf(stderr, "level_workload: %s\n", error.c_str());
            return 2;
        }

        bool finished = false;
        LevelResult result;
        Autoplay player([&](const LevelResult& r) {
            result = r;
            finished = true;
        });

        Clock::duration stepTime{}, driverTime{};
        std::int64_t frames = 0;
        while (!finished && frames < kFrameLimit) {
            const auto before = Clock::now();
            player.BeforeFrame(*game);
            sdk.Tick(kFrameSeconds);
            const auto between = Clock::now();
            game->Step(kFrameSeconds);
            const auto after = Clock::now();
            driverTime += between - before;
            stepTime += after - between;
            ++frames;
        }
        const double framesD = static_cast<double>(frames);
        std::printf(
            "{\"level\":%d,\"outcome\":\"%s\",\"frames\":%lld,\"seconds\":%.6f,\"us_per_frame\":%.3f,"
            "\"driver_us_per_frame\":%.3f}\n",
            result.level, result.outcome.c_str(), static_cast<long long>(frames), Seconds(stepTime),
            1e6 * Seconds(stepTime) / framesD, 1e6 * Seconds(driverTime) / framesD);
        exitCode = finished ? 0 : 1;
        game.reset();
        engine::PublisherSdk::SetCurrent(nullptr);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
    return exitCode;
}
