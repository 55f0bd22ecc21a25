/*
 * Takes the parsed options to an exit code. Requests that only print or check are answered first,
 * then conflicting options are refused, then the input script, data directory and store are
 * opened, so both modes report those failures alike. After that RunGame either hands everything to
 * RunWindowed or steps the game itself in a headless loop and prints the dumps. Failures caught
 * here print one line to stderr and return 2.
 */
#include "app/GameApp.h"

#include <iostream>
#include <string>

#include "app/AutoplayRun.h"
#include "app/DataDirectory.h"
#include "app/GameSession.h"
#include "app/InputPlayer.h"
#include "app/SceneDump.h"
#include "app/WindowedApp.h"
#include "content/level/CheckLevels.h"
#include "content/level/LevelPaths.h"
#include "engine/core/Engine.h"
#include "engine/sdk/LocalSdk.h"
#include "engine/sdk/SdkEventPrinter.h"
#include "engine/store/SettingsStore.h"

namespace {

// A fixed step keeps game time independent of the machine's speed: 60 frames are one game second
// however long they take to compute.
constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

int Fail(const std::string& message) {
    std::cerr << "bellybash: " << message << "\n";
    return 2;
}

// Returns the refused combination as text for the message, or null when the options can be used
// together. --levels counts levels finished by the built-in player, so it means nothing without
// one.
const char* UnavailableOption(const Options& o) {
    if (o.levels && !o.autoplay) return "--levels without --autoplay";
    return nullptr;
}

}  // namespace

int RunGame(const Options& o) {
    if (o.help) {
        std::cout << UsageText();
        return 0;
    }
    if (o.version) {
        std::cout << "bellybash " << BELLYBASH_VERSION << "\n";
        return 0;
    }
    if (o.checkLevels) {
        const std::filesystem::path dir = o.checkLevelsDir.empty() ? ShippedLevelsDir() : std::filesystem::path(o.checkLevelsDir);
        return CheckLevels(dir, std::cout, std::cerr);
    }
    if (o.headless && !o.screenshotFile.empty()) return Fail("--screenshot needs the window; run without --headless");
    if (const char* option = UnavailableOption(o)) return Fail(std::string(option) + " is not available in this build yet");

    std::string error;
    InputScript script;
    // Without --input the script stays empty and the run goes on with no scripted commands.
    if (!o.inputFile.empty() && !LoadInputScript(o.inputFile, &script, &error)) return Fail(error);
    InputPlayer input(std::move(script));

    std::filesystem::path dataDir = o.dataDir.empty() ? DefaultDataDirectory(&error) : std::filesystem::path(o.dataDir);
    if (dataDir.empty()) return Fail(error);
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dataDir, &error);
    if (!store) return Fail(error);

    // Without --frames the store is printed as opened and no engine starts. With --frames the dump
    // waits until the loop has ended.
    if (o.dumpStore && !o.frames) {
        std::cout << store->ToJson() << "\n";
        return 0;
    }
    if (!o.headless) return RunWindowed(o, std::move(input), dataDir, std::move(store));

    // The SDK outlives the engine: components unsubscribe from it while the last scene is torn down.
    engine::LocalSdk sdk(SdkSettingsFor(o), dataDir);
    engine::PublisherSdk::SetCurrent(&sdk);
    if (o.printEvents) sdk.AddEventSink(engine::SdkEventPrinter(std::cout));

    std::unique_ptr<engine::Engine> session = MakeGameEngine(o, std::move(store));
    engine::Engine& game = *session;
    if (!BootFirstScene(game, o, &error)) return Fail(error);

    AutoplayRun autoplay(o);

    // An autoplay run of N levels without a frame limit gets a generous one, so a level that
    // cannot be finished ends the run with an error instead of spinning for ever.
    constexpr std::int64_t kAutoplayFramesPerLevel = 30000;
    const bool levelBudget = o.autoplay && o.levels && !o.frames;
    // --levels 3 without --frames allows 3 * 30000 = 90000 frames, which is 25 minutes of game
    // time. An explicit --frames replaces this budget, and -1 means no limit.
    const std::int64_t frames = levelBudget ? *o.levels * kAutoplayFramesPerLevel : o.frames.value_or(-1);
    for (std::int64_t f = 0; frames < 0 || f < frames; ++f) {
        if (autoplay.Done()) break;
        // Script frames start at 1 while f starts at 0, so commands for frame 1 are applied before
        // the first step.
        if (!input.Apply(game, f + 1, &error)) return Fail(error);
        autoplay.BeforeFrame(game);
        sdk.Tick(kHeadlessFrameSeconds);
        game.Step(kHeadlessFrameSeconds);
    }

    // Running out of frames is an error only under the level budget; a run cut short by --frames
    // still succeeds. levelsDone counts a level once its result is reported, even if its Next or
    // Retry is still to be pressed.
    if (levelBudget && autoplay.levelsDone() < *o.levels)
        return Fail("autoplay finished " + std::to_string(autoplay.levelsDone()) + " of " + std::to_string(*o.levels) +
                    " levels within " + std::to_string(frames) + " frames");
    if (o.dumpScene) std::cout << DumpSceneJson(game) << "\n";
    if (o.dumpStore) {
        game.store().CommitFrame();
        std::cout << game.store().ToJson() << "\n";
    }
    return 0;
}
