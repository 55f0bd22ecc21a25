/*
 * Runs one game from engine start to final dumps for the front end it is given. RunFrames sets up
 * the SDK and engine, boots the first scene, then repeats BeginFrame, input, SDK tick, engine step
 * and EndFrame until the front end quits, autoplay is done or the frame limit is reached. A
 * failure returns through Fail at once, skipping Finished and the dumps.
 */
#include "app/FrameLoop.h"

#include <cstdint>
#include <iostream>

#include "app/AutoplayRun.h"
#include "app/ErrorLine.h"
#include "app/GameSession.h"
#include "app/KeyboardShortcuts.h"
#include "app/SceneDump.h"
#include "engine/core/Engine.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/sdk/SdkEventPrinter.h"
#include "engine/store/SettingsStore.h"

namespace {

void PrintDumps(const Options& o, engine::Engine& game) {
    if (o.dumpScene) std::cout << DumpSceneJson(game) << "\n";
    if (o.dumpStore) {
        game.store().CommitFrame();
        std::cout << game.store().ToJson() << "\n";
    }
}

}  // namespace

int Fail(const std::string& message) { return FailWithLine(message); }

int RunFrames(const Options& o, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store) {
    // The SDK outlives the engine: components unsubscribe from it while the last scene is torn down.
    engine::LocalSdk sdk(WithSdkOptions(o, frontEnd.SdkSettings()), dataDir);
    engine::PublisherSdk::SetCurrent(&sdk);
    // Locals die in reverse order: the engine first, then this guard clears the current SDK, then
    // the SDK itself goes. Moving the guard below the engine would clear the pointer while scenes
    // still need it.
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
    // A level the built-in player cannot finish ends the run with an error within one level's
    // frame budget instead of spinning for ever.
    const std::int64_t frames = o.frames.value_or(-1);
    std::int64_t stepped = 0;
    // f counts passes, paused ones included, while stepped counts engine steps. With --frames 10
    // and three paused passes the game steps 7 times. Scripted input follows stepped, so a pause
    // delays it instead of skipping it.
    for (std::int64_t f = 0; frames < 0 || f < frames; ++f) {
        const FramePlan plan = frontEnd.BeginFrame(game);
        if (plan.quit || autoplay.Done()) break;
        if (plan.step) {
            if (!input.Apply(game, stepped + 1, &error)) return Fail(error);
            KeyboardShortcuts::Apply(game);
            autoplay.BeforeFrame(game);
            if (std::optional<std::string> stall = autoplay.Stalled()) return Fail(*stall);
            sdk.Tick(plan.seconds);
            game.Step(plan.seconds);
            ++stepped;
        }
        const FrameCount count{f, stepped, o.frames && f + 1 == *o.frames};
        if (!frontEnd.EndFrame(game, count, &error)) return Fail(error);
    }
    frontEnd.Finished();

    PrintDumps(o, game);
    return 0;
}
