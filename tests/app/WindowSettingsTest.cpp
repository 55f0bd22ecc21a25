// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "tests/app/SpawnedGame.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/RunProgram.h"

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

// A PNG's width and height, from its header.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first: bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800.
    // Widening to 32 bits before the shift keeps a high top byte out of an int's sign bit.
    auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    // The width starts at byte 16, after the 8-byte signature and the length and type of the first
    // chunk, 4 bytes each. A file that can't be opened leaves the header zeroed and gives 0 by 0.
    return {word(16), word(20)};
}

// A file that does not exist yet reads as empty text, so a test can poll for it before the game
// has written it.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class WindowSettings : public ::testing::Test {
protected:
    virtual bool ActsOnTheDisplay() const { return false; }
    void SetUp() override {
        if (const std::string missing = VirtualDisplay::MissingTools(ActsOnTheDisplay()); !missing.empty())
            GTEST_SKIP() << missing;
        // The display belongs to the fixture, so it outlives whatever a test body declares,
        // including a spawned game.
        display_.emplace(kScreenWidth, kScreenHeight);
        ASSERT_TRUE(display_->started()) << "the virtual X server did not start";
    }
    ProgramResult Play(const std::string& dir, const std::string& settings) {
        // The temporary stream is closed at the end of this statement, so the settings are
        // complete on disk before the game starts. The same folder serves as the data folder and
        // takes the screenshot.
        std::ofstream(dir + "/settings.ini") << settings;
        return RunProgram(BELLYBASH_BINARY,
                          {"--scene", "2", "--frames", "20", "--data-dir", dir, "--screenshot", dir + "/shot.png"});
    }
    std::optional<VirtualDisplay> display_;
};

// Asks for xdotool as well, so a machine with Xvfb alone skips these tests and still runs the
// others.
class WindowSettingsByKeys : public WindowSettings {
protected:
    bool ActsOnTheDisplay() const override { return true; }
};

}  // namespace

TEST_F(WindowSettings, TheWindowComesBackFullscreenAndTheFileIsKept) {
    const std::string dir = MakeTempFolder();
    // The comment line is there to be lost if the game rewrites the file from its own values; the
    // text is compared whole at the end.
    const std::string settings = "# kept as written\nfullscreen = 1\nmusic_volume = 40\n";
    const ProgramResult r = Play(dir, settings);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(PngSize(dir + "/shot.png"), std::make_pair(std::uint32_t{kScreenWidth}, std::uint32_t{kScreenHeight}));
    std::ifstream in(dir + "/settings.ini");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), settings) << "nothing changed, nothing written";
}

TEST_F(WindowSettings, ADamagedFileSaysSoOnceAndPlaysWithTheDefaults) {
    const std::string dir = MakeTempFolder();
    const ProgramResult r = Play(dir, "fullscreen = maybe\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find("bellybash: the settings file " + dir + "/settings.ini is damaged at line 1"),
              std::string::npos)
        << r.err;
    // A fullscreen shot would be exactly 800 wide, as in the test above, so a narrower one shows
    // the window kept its own size.
    EXPECT_LT(PngSize(dir + "/shot.png").first, std::uint32_t{kScreenWidth}) << "not fullscreen";
}

// Alt+Enter goes fullscreen as F11 does, and the settings file remembers it when the game ends.
TEST_F(WindowSettingsByKeys, AltEnterGoesFullscreenAndIsRemembered) {
    using namespace std::chrono_literals;
    const std::string dir = MakeTempFolder();
    SpawnedGame game({"--scene", "2", "--data-dir", dir});
    const std::string window = display_->WaitForWindow("Belly Bash", 60);
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(500ms);
    const ProgramResult key = display_->Xdo({"key", "--window", window, "alt+Return"});
    ASSERT_EQ(key.exitCode, 0) << key.err;
    // The wait runs while the game is still open, and running out of time fails nothing by itself.
    // The check after Stop decides, on the file as the ended game left it.
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (Slurp(dir + "/settings.ini").find("fullscreen = 1") == std::string::npos &&
           std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(game.Stop(60s).exitCode, 0);
    EXPECT_NE(Slurp(dir + "/settings.ini").find("fullscreen = 1\n"), std::string::npos) << Slurp(dir + "/settings.ini");
}
