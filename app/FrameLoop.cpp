#include "app/FrameLoop.h"

#include <cstdint>
#include <iostream>

#include "app/AutoplayRun.h"
#include "app/GameSession.h"
#include "app/SceneDump.h"
#include "engine/core/Engine.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/sdk/SdkEventPrinter.h"
#include "engine/store/SettingsStore.h"

namespace {

// An autoplay run of N levels without a frame limit gets a generous one, so a level that
// cannot be finished ends the run with an error instead of spinning for ever.
constexpr std::int64_t kAutoplayFramesPerLevel = 30000;

void PrintDumps(const Options& o, engine::Engine& game) {
    if (o.dumpScene) std::cout << DumpSceneJson(game) << "\n";
    if (o.dumpStore) {
        game.store().CommitFrame();
        std::cout << game.store().ToJson() << "\n";
    }
}

}  // namespace

int Fail(const std::string& message) {
    std::cerr << "bellybash: " << message << "\n";
    return 2;
}

int RunFrames(const Options& o, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store) {
    // The SDK outlives the engine: components unsubscribe from it while the last scene is torn down.
    engine::LocalSdk sdk(WithSdkOptions(o, frontEnd.SdkSettings()), dataDir);
    engine::PublisherSdk::SetCurrent(&sdk);
    struct ForgetSdk {
        ~ForgetSdk() { engine::PublisherSdk::SetCurrent(nullptr); }
    } forgetSdk;
    if (o.printEvents) sdk.AddEventSink(engine::SdkEventPrinter(std::cout));

    std::unique_ptr<engine::Engine> session = MakeGameEngine(o, std::move(store));
    engine::Engine& game = *session;
    frontEnd.EngineStarted(game);
    std::string error;
    if (!BootFirstScene(game, o, &error)) return Fail(error);
    frontEnd.Booted(game, sdk);

    AutoplayRun autoplay(o);
    const bool levelBudget = o.autoplay && o.levels && !o.frames;
    const std::int64_t frames = levelBudget ? *o.levels * kAutoplayFramesPerLevel : o.frames.value_or(-1);
    std::int64_t stepped = 0;
    for (std::int64_t f = 0; frames < 0 || f < frames; ++f) {
        const FramePlan plan = frontEnd.BeginFrame(game);
        if (plan.quit || autoplay.Done()) break;
        if (plan.step) {
            if (!input.Apply(game, stepped + 1, &error)) return Fail(error);
            autoplay.BeforeFrame(game);
            sdk.Tick(plan.seconds);
            game.Step(plan.seconds);
            ++stepped;
        }
        const FrameCount count{f, stepped, o.frames && f + 1 == *o.frames};
        if (!frontEnd.EndFrame(game, count, &error)) return Fail(error);
    }
    frontEnd.Finished();

    if (levelBudget && autoplay.levelsDone() < *o.levels)
        return Fail("autoplay finished " + std::to_string(autoplay.levelsDone()) + " of " + std::to_string(*o.levels) +
                    " levels within " + std::to_string(frames) + " frames");
    PrintDumps(o, game);
    return 0;
}
