#include "app/loop/FrameLoop.h"

#include <cstdint>
#include <iostream>

#include "app/autoplay/AutoplayRun.h"
#include "app/cli/ErrorLine.h"
#include "app/loop/GameSession.h"
#include "app/loop/KeyboardShortcuts.h"
#include "app/loop/SceneDump.h"
#include "app/recording/Recorder.h"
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

RecordingHeader HeaderFor(const Options& o, engine::Engine& game, bool windowed, std::string storeJson) {
    RecordingHeader h;
    h.options = o;  // the header writes those a recording keeps
    h.screenWidth = game.screen().width;
    h.screenHeight = game.screen().height;
    h.windowed = windowed;
    h.storeJson = std::move(storeJson);
    return h;
}

}  // namespace

int Fail(const std::string& message) { return FailWithLine(message); }

int RunFrames(const Options& o, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store) {
    // The SDK outlives the engine: components unsubscribe from it while the last scene is torn down.
    engine::LocalSdk sdk(WithSdkOptions(o, frontEnd.SdkSettings()), dataDir);
    engine::PublisherSdk::SetCurrent(&sdk);
    struct ForgetSdk {
        ~ForgetSdk() { engine::PublisherSdk::SetCurrent(nullptr); }
    } forgetSdk;
    if (o.printEvents) sdk.AddEventSink(engine::SdkEventPrinter(std::cout));

    const std::string startRows = o.recordFile.empty() ? std::string() : store->ToJson();
    std::unique_ptr<engine::Engine> session = MakeGameEngine(o, std::move(store));
    engine::Engine& game = *session;
    frontEnd.EngineStarted(game);
    std::string error;
    std::unique_ptr<Recorder> recorder;
    if (!o.recordFile.empty()) {
        const bool windowed = !frontEnd.SdkSettings().headless;
        recorder = Recorder::Open(o.recordFile, HeaderFor(o, game, windowed, startRows), &error);
        if (!recorder) return Fail(error);
    }
    // The window takes its size from the desktop; a script cannot resize it.
    if (input.ChangesScreen() && !frontEnd.SdkSettings().headless)
        return Fail("the input script's 'screen' lines resize a headless game only; resize the window instead");
    if (!BootFirstScene(game, o, &error)) return Fail(error);
    frontEnd.Booted(game, sdk);

    AutoplayRun autoplay(o);
    // A level the built-in player cannot finish ends the run with an error within one level's
    // frame budget instead of spinning for ever.
    const std::int64_t frames = o.frames.value_or(-1);
    std::int64_t stepped = 0;
    for (std::int64_t f = 0; frames < 0 || f < frames; ++f) {
        FramePlan plan = frontEnd.BeginFrame(game);
        if (plan.quit || autoplay.Done()) break;
        // A recorded game runs fixed steps, as its headless replay will.
        if (recorder) plan.seconds = HeadlessFrontEnd::kStepSeconds;
        if (plan.step) {
            if (!input.Apply(game, stepped + 1, &error)) return Fail(error);
            const std::size_t replayedEvents = game.input().queued().size();
            autoplay.BeforeFrame(game);
            // In a replay the player only watches, for its level lines: the recording presses.
            if (o.autoplayWatches) game.input().KeepFirstQueued(replayedEvents);
            // Written before the shortcuts turn keys into clicks: the replay's shortcuts click
            // again from the recorded keys, in the same order.
            if (recorder) recorder->Frame(stepped + 1, game.input(), game.screen());
            KeyboardShortcuts::Apply(game);
            if (std::optional<std::string> stall = autoplay.Stalled()) return Fail(*stall);
            sdk.Tick(plan.seconds);
            game.Step(plan.seconds);
            ++stepped;
        }
        const FrameCount count{f, stepped, o.frames && f + 1 == *o.frames};
        if (!frontEnd.EndFrame(game, count, &error)) return Fail(error);
    }
    frontEnd.Finished();
    if (recorder && !recorder->Finish(stepped, &error)) return Fail(error);

    PrintDumps(o, game);
    return 0;
}
