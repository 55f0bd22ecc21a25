// The windowed game under a virtual X server: real frames drawn by Mesa's software GL, saved
// with --screenshot and checked for content.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace {

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return dir + "/" + program;
    return "";
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool empty() const { return rgb.empty(); }
};

Picture Load(const std::string& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 3);
    if (!data) return p;
    p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
    stbi_image_free(data);
    return p;
}

std::size_t DistinctColours(const Picture& p) {
    std::set<unsigned> colours;
    for (std::size_t i = 0; i + 2 < p.rgb.size(); i += 3)
        colours.insert(unsigned(p.rgb[i]) << 16 | unsigned(p.rgb[i + 1]) << 8 | unsigned(p.rgb[i + 2]));
    return colours.size();
}

// Share of pixels that differ clearly between two pictures of the same size.
double ChangedShare(const Picture& a, const Picture& b) {
    if (a.rgb.size() != b.rgb.size() || a.rgb.empty()) return 1.0;
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 2 < a.rgb.size(); i += 3) {
        int d = 0;
        for (int k = 0; k < 3; ++k) d += std::abs(int(a.rgb[i + std::size_t(k)]) - int(b.rgb[i + std::size_t(k)]));
        if (d > 48) ++changed;
    }
    return double(changed) / double(a.rgb.size() / 3);
}

struct Shot {
    const char* name;
    std::vector<std::string> args;
    const char* script;  // pointer script, empty for none
};

// Runs the windowed game under a virtual server and loads the frame it saved; a fatal failure
// when the run or the picture fails.
Picture TakeShot(const std::string& xvfbRun, const std::string& dir, const Shot& shot) {
    const std::string png = dir + "/" + shot.name + ".png";
    std::vector<std::string> args = {"-a",      "-s",         "-screen 0 540x960x24", BELLYBASH_BINARY, "--window",
                                     "540x960", "--data-dir", dir + "/" + shot.name,  "--screenshot",   png};
    args.insert(args.end(), shot.args.begin(), shot.args.end());
    if (*shot.script) {
        const std::string script = dir + "/" + shot.name + ".txt";
        std::ofstream(script) << shot.script;
        args.insert(args.end(), {"--input", script});
    }
    ProgramResult r = RunProgram(xvfbRun, args);
    // Two virtual servers starting at once can pick the same display number: one retry.
    if (r.exitCode != 0 && r.err.find("Xvfb") != std::string::npos) r = RunProgram(xvfbRun, args);
    Picture picture;
    [&] {
        ASSERT_EQ(r.exitCode, 0) << shot.name << ": " << r.err;
        picture = Load(png);
        ASSERT_FALSE(picture.empty()) << shot.name << ": no readable PNG at " << png;
        EXPECT_EQ(picture.width, 540) << shot.name;
        EXPECT_EQ(picture.height, 960) << shot.name;
        EXPECT_GT(DistinctColours(picture), 500u) << shot.name << " looks blank";
    }();
    return picture;
}

}  // namespace

TEST(WindowedScreenshotTest, StartRunAndFightFramesShowTheGame) {
    const std::string xvfbRun = FindOnPath("xvfb-run");
    SKIP_OR_FAIL_WITHOUT_TOOL(xvfbRun.empty() ? "xvfb-run is not installed (package xvfb)" : "");

    const std::string dir = MakeTempFolder();
    const Shot shots[] = {
        {"start", {"--frames", "240"}, ""},
        {"run", {"--scene", "2", "--frames", "600"}, "5 button StartGame\n40 down 270 700\n"},
        // A fight-only level opens in its fight: no start button to press.
        {"fight", {"--scene", "14", "--frames", "400"}, ""},
    };
    std::vector<Picture> pictures;
    for (const Shot& shot : shots) {
        Picture picture = TakeShot(xvfbRun, dir, shot);
        if (HasFatalFailure()) return;
        pictures.push_back(std::move(picture));
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(ChangedShare(pictures[i], pictures[j]), 0.05)
                << shots[i].name << " and " << shots[j].name << " look the same";
}

// The boot screens are pictures, not a flat colour: the splash in its first second, the
// loading scene before its level is ready.
TEST(WindowedScreenshotTest, SplashAndLoadingScreensAreDrawn) {
    const std::string xvfbRun = FindOnPath("xvfb-run");
    SKIP_OR_FAIL_WITHOUT_TOOL(xvfbRun.empty() ? "xvfb-run is not installed (package xvfb)" : "");
    const std::string dir = MakeTempFolder();
    for (const Shot& shot : {Shot{"splash", {"--scene", "0", "--frames", "10"}, ""},
                             Shot{"loading", {"--scene", "1", "--frames", "10"}, ""}}) {
        TakeShot(xvfbRun, dir, shot);
        if (HasFatalFailure()) return;
    }
}

TEST(WindowedScreenshotTest, WindowOptionsThatCannotWorkSayWhyInOneLine) {
    const std::string dir = MakeTempFolder();
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    const Case cases[] = {
        {{"--headless", "--frames", "1", "--screenshot", dir + "/a.png", "--data-dir", dir}, "needs the window"},
        {{"--screenshot", dir + "/b.png", "--data-dir", dir}, "--frames"},
    };
    for (const Case& c : cases) {
        const ProgramResult r = RunProgram(BELLYBASH_BINARY, c.args);
        EXPECT_NE(r.exitCode, 0) << c.expected;
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(dir + "/a.png"));
    }
}

TEST(WindowedScreenshotTest, WithoutADisplayTheGameSaysHowToRunHeadless) {
    // The child inherits this process's environment: clear the display for the spawn only.
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names)
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
    for (const char* name : names) unsetenv(name);
    const std::string dir = MakeTempFolder();
    const ProgramResult r = RunProgram(BELLYBASH_BINARY, {"--frames", "5", "--data-dir", dir});
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line, got: " << r.err;
}
