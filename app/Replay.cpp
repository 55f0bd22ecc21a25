/*
 * Plays a recording back without a window. RunReplay loads the header and the input commands,
 * rebuilds the recorded store in memory, lays the recorded settings over the command line's
 * options and lets RunFrames do the rest through ReplayFrontEnd.
 */
#include "app/Replay.h"

#include <algorithm>

#include "app/AdPresenter.h"
#include "app/FrameLoop.h"
#include "app/RecordingFile.h"
#include "app/StoreRows.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"

namespace {

// Headless, with the recorded screen and, for a game played in the window, the ad overlay that
// took the window's presses.
class ReplayFrontEnd : public HeadlessFrontEnd {
public:
    explicit ReplayFrontEnd(const RecordingHeader& header) : header_(header) {}
    // RunFrames calls this before the first scene boots, so the scene starts at the recorded size
    // that the pointer's pixel positions belong to.
    void EngineStarted(engine::Engine& game) override {
        game.screen().width = header_.screenWidth;
        game.screen().height = header_.screenHeight;
    }
    void Booted(engine::Engine& game, engine::LocalSdk& sdk) override {
        if (header_.windowed) InstallAdPresenter(game, sdk);
    }

private:
    // Only a reference: the header must outlive the front end, as the local in RunReplay does.
    const RecordingHeader& header_;
};

}  // namespace

int RunReplay(const Options& o) {
    if (!o.inputFile.empty() || !o.recordFile.empty()) return Fail("--replay plays its recording alone; drop --input and --record");
    RecordingHeader header;
    InputScript script;
    std::string error;
    if (!LoadRecording(o.replayFile, &header, &script, &error)) return Fail(error);
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::InMemory();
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
    // --frames can shorten a replay but not extend it: of 900 recorded frames, --frames 300 plays
    // 300 and --frames 2000 plays 900.
    replay.frames = o.frames ? std::min(*o.frames, header.frames) : header.frames;
    ReplayFrontEnd frontEnd(header);
    return RunFrames(replay, frontEnd, InputPlayer(std::move(script)), {}, std::move(store));
}
