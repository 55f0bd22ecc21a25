#include "app/recording/Replay.h"

#include "app/cli/InstanceLock.h"
#include "app/loop/AdPresenter.h"
#include "app/loop/FrameLoop.h"
#include "app/loop/StoreRows.h"
#include "app/recording/RecordingFile.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

namespace {

// Headless, with the recorded screen and, for a game played in the window, the ad overlay that
// took the window's presses.
class ReplayFrontEnd : public HeadlessFrontEnd {
public:
    explicit ReplayFrontEnd(const RecordingHeader& header) : header_(header) {}
    void EngineStarted(engine::Engine& game) override {
        game.screen().width = header_.screenWidth;
        game.screen().height = header_.screenHeight;
    }
    void Booted(engine::Engine& game, engine::LocalSdk& sdk) override {
        if (header_.windowed) InstallAdPresenter(game, sdk);
    }

private:
    const RecordingHeader& header_;
};

// The first option given that the recording decides itself (or that needs the window), or null.
const char* OverriddenOption(const Options& o) {
    if (o.seed) return "--seed";
    if (o.scene) return "--scene";
    if (o.autoplay) return "--autoplay";
    if (!o.sdkRewarded.empty()) return "--sdk";
    if (o.windowSize) return "--window";
    if (!o.screenshotFile.empty()) return "--screenshot";
    return nullptr;
}

}  // namespace

int RunReplay(const Options& o) {
    if (!o.inputFile.empty() || !o.recordFile.empty())
        return Fail("--replay plays its recording alone; drop --input and --record");
    if (const char* option = OverriddenOption(o))
        return Fail(std::string("--replay plays with the recording's own options, headless; drop ") + option);
    RecordingHeader header;
    InputScript script;
    std::string error;
    // A game that crashed mid-recording can still be replayed up to a frame the developer picks.
    if (!LoadRecording(o.replayFile, &header, &script, &error, o.frames.has_value())) return Fail(error);
    // Only a folder asked for with --data-dir gets the replay's store, and only a new one: a
    // player's saved progress is never replaced by a recording's.
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<engine::SettingsStore> store;
    if (o.dataDir.empty()) {
        store = engine::SettingsStore::InMemory();
    } else {
        lock = InstanceLock::Acquire(o.dataDir, &error);
        if (!lock) return Fail(error);
        store = engine::SettingsStore::Open(o.dataDir, &error);
        if (!store) return Fail(error);
        if (store->ToJson() != "{}")
            return Fail("--replay --data-dir needs a folder without saved progress; '" + o.dataDir + "' has some");
    }
    if (!RestoreStoreRows(header.storeJson, *store, &error)) return Fail(o.replayFile + ": " + error);

    Options replay = o;
    replay.headless = true;
    replay.seed = header.seed;
    replay.scene = header.scene;
    replay.sdkRewarded = header.sdkRewarded;
    replay.autoplay = header.autoplay;
    replay.autoplayProfile = header.autoplayProfile;
    replay.levels = header.levels;
    replay.autoplayWatches = header.autoplay;
    replay.frames = header.frames;
    if (o.frames && (header.frames < 0 || *o.frames < header.frames)) replay.frames = o.frames;
    ReplayFrontEnd frontEnd(header);
    return RunFrames(replay, frontEnd, InputPlayer(std::move(script)), o.dataDir, std::move(store));
}
