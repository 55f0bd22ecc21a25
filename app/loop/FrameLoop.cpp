/*
 * Runs one game from its options to an exit code. RunFrames builds the loop through Start, calls
 * Step until it returns false, waiting for the front end between frames, and lets Finish turn the
 * outcome into the exit code. Two counters drive this: f_ counts passes of the loop and stepped_
 * counts game steps, and they drift apart when the front end plans a pass without a step. An error
 * during a pass is printed at once and its exit code kept in failure_, which ends the stepping and
 * decides what Finish returns.
 */
#include "app/loop/FrameLoop.h"

#include <cstdint>
#include <iostream>

#include "app/autoplay/AutoplayRun.h"
#include "app/cli/ErrorLine.h"
#include "app/loop/GameSession.h"
#include "app/loop/KeyboardShortcuts.h"
#include "app/loop/QuitSignals.h"
#include "app/loop/SceneDump.h"
#include "app/loop/ShippedPages.h"
#include "app/recording/Recorder.h"
#include "engine/core/Engine.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/sdk/SdkEventPrinter.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/StudioPage.h"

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

// Undoes the constructor's SetCurrent, so the global pointer is not left aimed at an SDK that goes
// away with the loop.
FrameLoop::ForgetSdk::~ForgetSdk() { engine::PublisherSdk::SetCurrent(nullptr); }

FrameLoop::FrameLoop(const Options& o, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
                     std::unique_ptr<engine::SettingsStore> store)
    : o_(o),
      frontEnd_(frontEnd),
      input_(std::move(input)),
      sdk_(std::make_unique<engine::LocalSdk>(WithSdkOptions(o, WithShippedPages(frontEnd.SdkSettings())), dataDir,
                                              frontEnd.MakeUrlOpener())) {
    if (const std::string studio = StudioPageUrl(); !studio.empty()) StudioPage::SetUrl(studio);
    engine::PublisherSdk::SetCurrent(sdk_.get());
    if (o.printEvents) sdk_->AddEventSink(engine::SdkEventPrinter(std::cout));
    // Read before the store is moved into the engine, so a recording starts from the values the
    // run began with; without a recording nobody needs them.
    startRows_ = o.recordFile.empty() ? std::string() : store->ToJson();
    session_ = MakeGameEngine(o, std::move(store));
    frontEnd.EngineStarted(*session_);
}

FrameLoop::~FrameLoop() = default;

std::unique_ptr<FrameLoop> FrameLoop::Start(const Options& o, FrontEnd& frontEnd, InputPlayer input,
                                            const std::filesystem::path& dataDir,
                                            std::unique_ptr<engine::SettingsStore> store, int* exitCode) {
    // Prints the message, hands its code out through exitCode and returns null; a loop already
    // built is destroyed on the way out.
    auto fail = [exitCode](const std::string& message) -> std::unique_ptr<FrameLoop> {
        *exitCode = Fail(message);
        return nullptr;
    };
    std::unique_ptr<FrameLoop> loop(new FrameLoop(o, frontEnd, std::move(input), dataDir, std::move(store)));
    engine::Engine& game = *loop->session_;
    std::string error;
    if (!o.recordFile.empty()) {
        const bool windowed = !frontEnd.SdkSettings().headless;
        loop->recorder_ = Recorder::Open(o.recordFile, HeaderFor(o, game, windowed, loop->startRows_), &error);
        if (!loop->recorder_) return fail(error);
    }
    // The window takes its size from the desktop; a script cannot resize it.
    if (loop->input_.ChangesScreen() && !frontEnd.SdkSettings().headless)
        return fail("the input script's 'screen' lines resize a headless game only; resize the window instead");
    if (!BootFirstScene(game, o, &error)) return fail(error);
    frontEnd.Booted(game, *loop->sdk_);

    loop->autoplay_ = std::make_unique<AutoplayRun>(o);
    // A level the built-in player cannot finish ends the run with an error within one level's
    // frame budget instead of spinning for ever.
    loop->frames_ = o.frames.value_or(-1);
    return loop;
}

// Returns false so that Step can report an error and stop in one statement; Finish later returns
// the stored code.
bool FrameLoop::Failed(const std::string& message) {
    failure_ = Fail(message);
    return false;
}

bool FrameLoop::Step() {
    // A frame limit of 0 stops here before anything runs, while -1, set when no limit was given,
    // turns the limit off.
    if (failure_ || (frames_ >= 0 && f_ >= frames_) || QuitRequested()) return false;
    engine::Engine& game = *session_;
    std::string error;
    FramePlan plan = frontEnd_.BeginFrame(game);
    if (plan.quit || autoplay_->Done()) return false;
    // A recorded game runs fixed steps, as its headless replay will.
    if (recorder_) plan.seconds = HeadlessFrontEnd::kStepSeconds;
    if (plan.step) {
        // Input is numbered by game steps from 1, not by passes, so a pass without a step does not
        // use up a frame of the script.
        if (!input_.Apply(game, stepped_ + 1, &error)) return Failed(error);
        // Counted between the script's input and the player's: with 3 events queued here and 2
        // more added by the player, a watching run keeps the first 3.
        const std::size_t replayedEvents = game.input().queued().size();
        autoplay_->BeforeFrame(game);
        // In a replay the player only watches, for its level lines: the recording presses.
        if (o_.autoplayWatches) game.input().KeepFirstQueued(replayedEvents);
        // Written before the shortcuts turn keys into clicks: the replay's shortcuts click
        // again from the recorded keys, in the same order.
        if (recorder_) recorder_->Frame(stepped_ + 1, game.input(), game.screen());
        KeyboardShortcuts::Apply(game);
        // Checked before the SDK and the game advance, so a stall ends the run without another
        // step.
        if (std::optional<std::string> stall = autoplay_->Stalled()) return Failed(*stall);
        sdk_->Tick(plan.seconds);
        game.Step(plan.seconds);
        ++stepped_;
    }
    // The last field marks the final pass: with a limit of 3 it is true when f_ is 2, and without
    // a limit it stays false.
    const FrameCount count{f_, stepped_, o_.frames && f_ + 1 == *o_.frames};
    if (!frontEnd_.EndFrame(game, count, &error)) return Failed(error);
    ++f_;
    // Returning false right after the last frame spares the caller one more AwaitNextFrame.
    return frames_ < 0 || f_ < frames_;
}

int FrameLoop::Finish() {
    // The message was already printed by Failed, so only the code is passed on; the dumps and the
    // save below are for runs that did not fail.
    if (failure_) return *failure_;
    std::string error;
    frontEnd_.Finished();
    if (recorder_ && !recorder_->Finish(stepped_, &error)) return Fail(error);

    PrintDumps(o_, *session_);
    // A run whose progress never reached the disk must not look like a success.
    if (std::string lost; !session_->store().Save(&lost)) return Fail(lost);
    return 0;
}

int RunFrames(const Options& o, FrontEnd& frontEnd, InputPlayer input, const std::filesystem::path& dataDir,
              std::unique_ptr<engine::SettingsStore> store) {
    int exitCode = 0;
    std::unique_ptr<FrameLoop> loop =
        FrameLoop::Start(o, frontEnd, std::move(input), dataDir, std::move(store), &exitCode);
    // A null loop means Start has set exitCode; otherwise the code comes from Finish.
    if (!loop) return exitCode;
    while (loop->Step()) frontEnd.AwaitNextFrame();
    return loop->Finish();
}
