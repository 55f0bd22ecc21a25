#include "app/recording/Replay.h"

#include "app/cli/InstanceLock.h"
#include "app/cli/OptionTable.h"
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

// The first option given that a replay cannot take beside its recording, or null.
const OptionRow* RefusedOption(const Options& o) {
    for (const std::string& name : o.given)
        if (const OptionRow* row = FindOption(name); row && row->inReplay != InReplay::Kept) return row;
    return nullptr;
}

}  // namespace

int RunReplay(const Options& o) {
    if (const OptionRow* refused = RefusedOption(o)) {
        if (refused->inReplay == InReplay::OwnInput)
            return Fail(std::string("--replay plays its recording alone; drop ") + refused->name);
        return Fail(std::string("--replay plays with the recording's own options, headless; drop ") + refused->name);
    }
    // The recording's lines set the options it kept, which the command line left unset.
    RecordingHeader header;
    header.options = o;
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

    Options replay = header.options;
    replay.headless = true;
    replay.autoplayWatches = replay.autoplay;
    replay.frames = header.frames;
    if (o.frames && (header.frames < 0 || *o.frames < header.frames)) replay.frames = o.frames;
    ReplayFrontEnd frontEnd(header);
    return RunFrames(replay, frontEnd, InputPlayer(std::move(script)), o.dataDir, std::move(store));
}
