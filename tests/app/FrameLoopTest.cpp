#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/loop/AdPresenter.h"
#include "app/loop/FrameLoop.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/RunProgram.h"

namespace {

// Fixed frames like the headless front end; records what the loop asks of it, can pause or quit
// on given frames, and can draw the SDK's ads over the game as the window does.
class JournalFrontEnd : public HeadlessFrontEnd {
public:
    std::vector<std::string> journal;
    // Frame numbers here and in quitAtFrame count BeginFrame calls from 0, paused ones included.
    std::vector<std::int64_t> pausedFrames;
    // -1 matches no frame, because frame_ starts at 0 and only grows.
    std::int64_t quitAtFrame = -1;
    bool showAds = false;

    void EngineStarted(engine::Engine&) override { journal.push_back("started"); }
    void Booted(engine::Engine& game, engine::LocalSdk& sdk) override {
        journal.push_back("booted");
        if (showAds) InstallAdPresenter(game, sdk);
    }
    FramePlan BeginFrame(engine::Engine&) override {
        FramePlan plan;
        plan.quit = frame_ == quitAtFrame;
        plan.step = std::find(pausedFrames.begin(), pausedFrames.end(), frame_) == pausedFrames.end();
        ++frame_;
        return plan;
    }
    bool EndFrame(engine::Engine& game, const FrameCount& count, std::string*) override {
        if (!showAds)
            journal.push_back("frame " + std::to_string(count.index) + " stepped " + std::to_string(count.stepped) +
                              (count.last ? " last" : "") + " engine " + std::to_string(game.time().frameCount));
        return true;
    }
    void AwaitNextFrame() override { ++awaits; }
    void Finished() override { journal.push_back("finished"); }
    int awaits = 0;

private:
    std::int64_t frame_ = 0;
};

struct LoopRun {
    int exitCode = -1;
    std::string out;
};

// Runs the loop the desktop's way (RunFrames) or, with `stepByStep`, the way a browser does:
// Start, then one Step per animation frame until it says the run is over, then Finish.
LoopRun RunWith(Options o, JournalFrontEnd& frontEnd, bool stepByStep = false) {
    const std::string dir = MakeTempFolder();
    o.headless = true;
    o.dataDir = dir;
    std::string error;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dir, &error);
    EXPECT_TRUE(store) << error;
    std::ostringstream captured;
    std::streambuf* old = std::cout.rdbuf(captured.rdbuf());
    LoopRun run;
    if (stepByStep) {
        std::unique_ptr<FrameLoop> loop =
            FrameLoop::Start(o, frontEnd, InputPlayer({}), dir, std::move(store), &run.exitCode);
        if (loop) {
            while (loop->Step()) {
            }
            run.exitCode = loop->Finish();
        }
    } else {
        run.exitCode = RunFrames(o, frontEnd, InputPlayer({}), dir, std::move(store));
    }
    std::cout.rdbuf(old);
    run.out = captured.str();
    return run;
}

std::vector<nlohmann::json> LevelLines(const std::string& out) {
    std::vector<nlohmann::json> levels;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // The false turns parse exceptions off: a line that is not JSON gives a discarded value,
        // which is_object() rejects, so other output is skipped.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (j.is_object() && j["type"] == "level") levels.push_back(j);
    }
    return levels;
}

}  // namespace

TEST(FrameLoop, PausedFramesAreShownWithoutSteppingAndQuitEndsTheRun) {
    Options o;
    o.frames = 4;
    JournalFrontEnd plain;
    plain.pausedFrames = {1, 2};
    ASSERT_EQ(RunWith(o, plain).exitCode, 0);
    EXPECT_EQ(plain.journal,
              (std::vector<std::string>{"started", "booted", "frame 0 stepped 1 engine 1", "frame 1 stepped 1 engine 1",
                                        "frame 2 stepped 1 engine 1", "frame 3 stepped 2 last engine 2", "finished"}));

    o.frames = 100;
    JournalFrontEnd closed;
    closed.quitAtFrame = 2;
    ASSERT_EQ(RunWith(o, closed).exitCode, 0);
    EXPECT_EQ(closed.journal, (std::vector<std::string>{"started", "booted", "frame 0 stepped 1 engine 1",
                                                        "frame 1 stepped 2 engine 2", "finished"}));
}

// The browser's animation frames drive the same loop one step at a time: the same frames, the
// same output; only the desktop's blocking loop waits, and only between two frames.
TEST(FrameLoop, SteppingFrameByFrameShowsWhatTheBlockingLoopShows) {
    Options o;
    o.frames = 5;
    o.dumpStore = true;
    JournalFrontEnd blocking, stepped;
    blocking.pausedFrames = stepped.pausedFrames = {2};
    const LoopRun whole = RunWith(o, blocking);
    const LoopRun steps = RunWith(o, stepped, true);
    ASSERT_EQ(whole.exitCode, 0);
    ASSERT_EQ(steps.exitCode, 0);
    EXPECT_EQ(stepped.journal, blocking.journal);
    EXPECT_EQ(steps.out, whole.out);
    EXPECT_EQ(blocking.awaits, 4);
    EXPECT_EQ(stepped.awaits, 0);

    // A frame that fails ends the run at once with the failure's code, and nothing is finished.
    Options bad;
    bad.frames = 3;
    bad.scene = 99;
    JournalFrontEnd refused;
    EXPECT_EQ(RunWith(bad, refused, true).exitCode, 2);  // a refused start
    EXPECT_EQ(refused.journal, (std::vector<std::string>{"started"}));
}

// The window draws each level's interstitial over the outcome screen; the player closes it
// before pressing on, and every level gets exactly one line.
TEST(FrameLoop, AutoplayUnderTheAdOverlayPlaysEveryLevelOnce) {
    Options o;
    o.autoplay = true;
    o.levels = 2;
    o.seed = 3;
    JournalFrontEnd windowLike;
    windowLike.showAds = true;
    const LoopRun run = RunWith(o, windowLike);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::vector<nlohmann::json> levels = LevelLines(run.out);
    ASSERT_EQ(levels.size(), 2u) << run.out;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i]["level"], i + 1) << run.out;
        EXPECT_GT(levels[i]["frames"], 0) << run.out;
    }
}
