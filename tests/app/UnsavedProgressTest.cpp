// A game whose progress cannot reach the disk says so when it ends, and never ends as a success.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

#include "app/loop/FrameLoop.h"
#include "engine/store/SettingsStore.h"
#include "tests/support/RunProgram.h"
#include "tests/support/TinyDisk.h"

namespace {

// 64 << 20 is 67,108,864.
constexpr std::int64_t kRoomy = 64 << 20;

// Fixed frames like the headless front end; the disk fills (none of it left for the store) and is
// freed again at the given frames.
class FillingFrontEnd : public HeadlessFrontEnd {
public:
    // Frames count from 0, so -1 for either argument means that change never happens.
    FillingFrontEnd(TinyDisk& disk, std::int64_t fillAt, std::int64_t freeAt)
        : disk_(disk), fillAt_(fillAt), freeAt_(freeAt) {}
    // The capacity changes before the frame is counted: with `fillAt` 5 the disk fills as the
    // sixth frame begins. The default plan is returned each time.
    FramePlan BeginFrame(engine::Engine&) override {
        if (frame_ == fillAt_) disk_.SetCapacity(0);
        if (frame_ == freeAt_) disk_.SetCapacity(kRoomy);
        ++frame_;
        return {};
    }

private:
    // Held by reference, so the disk must outlive the front end.
    TinyDisk& disk_;
    std::int64_t fillAt_, freeAt_;
    std::int64_t frame_ = 0;
};

TEST(UnsavedProgress, EndsWithOneLineAndAFailureWhileTheDiskIsFull) {
    struct Case {
        const char* name;
        std::int64_t fillAt, freeAt;
        int exitCode;
    };
    // The third case fills the disk at frame 5 and frees it at 800: a shortage that ends in time
    // must leave no trace in the exit code.
    const Case cases[] = {
        {"the disk never fills", -1, -1, 0},
        {"the disk fills and stays full", 5, -1, 2},
        {"the disk is freed before the end", 5, 800, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string dir = MakeTempFolder();
        TinyDisk disk(kRoomy);
        Options o;
        o.headless = true;
        o.autoplay = true;
        o.levels = 1;
        o.dataDir = dir;
        std::string error;
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dir, &error);
        ASSERT_TRUE(store) << error;
        FillingFrontEnd frontEnd(disk, c.fillAt, c.freeAt);
        std::ostringstream out, err;
        // The streams are swapped so the report can be read as text. The old buffers must be put
        // back before `out` and `err` go out of scope, or cout and cerr would keep pointing at
        // destroyed buffers.
        std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
        std::streambuf* oldErr = std::cerr.rdbuf(err.rdbuf());
        const int exitCode = RunFrames(o, frontEnd, InputPlayer({}), dir, std::move(store));
        std::cout.rdbuf(oldOut);
        std::cerr.rdbuf(oldErr);

        const std::string lines = err.str();
        EXPECT_EQ(exitCode, c.exitCode) << lines;
        const bool reported = lines.find("bellybash: progress could not be saved to '" + dir) != std::string::npos;
        // The message and the failing exit code must come together: neither may appear without the
        // other.
        EXPECT_EQ(reported, c.exitCode != 0) << lines;
        if (reported) {
            // One newline means a single report, however many saves failed along the way.
            EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
        }
        if (c.exitCode == 0) {
            // The first store was handed to RunFrames, so the folder is opened anew to see what
            // was saved. A missing key would give the default 1 and fail against the expected 2.
            std::unique_ptr<engine::SettingsStore> reopened = engine::SettingsStore::Open(dir, &error);
            ASSERT_TRUE(reopened) << error;
            EXPECT_EQ(reopened->GetInt("levelnumber", 1), 2) << "the level played was saved";
        }
    }
}

}  // namespace
