// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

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
    auto word = [&](int at) {
        return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
               std::uint32_t{header[at + 2]} << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

class WindowSettings : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = VirtualDisplay::MissingTools(false); !missing.empty()) GTEST_SKIP() << missing;
        display_.emplace(kScreenWidth, kScreenHeight);
        ASSERT_TRUE(display_->started()) << "the virtual X server did not start";
    }
    ProgramResult Play(const std::string& dir, const std::string& settings) {
        std::ofstream(dir + "/settings.ini") << settings;
        return RunProgram(BELLYBASH_BINARY,
                          {"--scene", "2", "--frames", "20", "--data-dir", dir, "--screenshot", dir + "/shot.png"});
    }
    std::optional<VirtualDisplay> display_;
};

}  // namespace

TEST_F(WindowSettings, TheWindowComesBackFullscreenAndTheFileIsKept) {
    const std::string dir = MakeTempFolder();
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
    EXPECT_LT(PngSize(dir + "/shot.png").first, std::uint32_t{kScreenWidth}) << "not fullscreen";
}
