// SPDX-License-Identifier: MIT
// The game as a player runs it from the desktop: a crash leaves a report that the next start
// mentions once, SIGTERM and SIGINT end a game with its last save, and a fatal start in the window
// shows its line in a message box.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/diagnostics/CrashReport.h"
#include "app/diagnostics/ErrorLog.h"
#include "tests/app/SpawnedGame.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/FileText.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// The games this test starts keep their state folder (log, crash report) in a folder of its own.
class DesktopRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& [name, value] : saved_)
            if (const char* now = std::getenv(name)) value = now;
        root_ = MakeTempFolder();
        setenv("XDG_STATE_HOME", root_.c_str(), 1);
    }
    // The next test of the same program starts its games as this one found them (no box).
    void TearDown() override {
        for (const auto& [name, value] : saved_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    fs::path state() const { return fs::path(root_) / "bellybash"; }
    std::string data() const { return root_ + "/data"; }

    // A headless game that plays and prints its events; returns once `levels` levels have ended.
    void StartPlaying(SpawnedGame& game, int levels = 1) {
        ASSERT_TRUE(game.running());
        for (int ended = 0; ended < levels;) {
            const std::optional<std::string> line = game.NextLine(60s);
            ASSERT_TRUE(line) << "level " << ended + 1 << " never ended";
            if (line->find("\"type\":\"level\"") != std::string::npos) ++ended;
        }
    }

    std::string root_;
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_{
        {"XDG_STATE_HOME", std::nullopt}, {"BELLYBASH_ERROR_BOX", std::nullopt}, {"PATH", std::nullopt}};
};

TEST_F(DesktopRun, ACrashLeavesAReportThatTheNextStartMentionsOnce) {
    {
        SpawnedGame game({"--headless", "--autoplay", "--levels", "30", "--print-events", "--data-dir", data()},
                         SpawnedGame::Output::Capture);
        StartPlaying(game);
        EXPECT_EQ(game.Stop(10s, SIGSEGV).exitCode, 128 + SIGSEGV) << "the process still ends by its signal";
    }
    const std::string report = FileText(state() / kCrashReportFile);
    EXPECT_NE(report.find("crashed: signal 11 (SIGSEGV)"), std::string::npos) << report;
    EXPECT_NE(report.find("backtrace:\n"), std::string::npos) << report;
    EXPECT_GE(CountOf(report, "\n"), 4) << "frames follow: " << report;

    const std::string told = "bellybash: the previous run crashed: signal 11 (SIGSEGV); its report is '" +
                             (state() / kToldCrashReportFile).string() + "'";
    const ProgramResult next = RunProgram(BELLYBASH_BINARY, {"--headless", "--frames", "2", "--data-dir", data()});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(CountOf(next.err, told), 1) << next.err;
    EXPECT_EQ(CountOf(FileText(state() / ErrorLog::kFileName), "notice: the previous run crashed"), 1);
    const ProgramResult after = RunProgram(BELLYBASH_BINARY, {"--headless", "--frames", "2", "--data-dir", data()});
    EXPECT_EQ(after.err.find("crashed"), std::string::npos) << "told once: " << after.err;
}

class QuitSignal : public DesktopRun, public ::testing::WithParamInterface<int> {};

TEST_P(QuitSignal, EndsTheGameAsQuittingDoesWithItsLastSave) {
    SpawnedGame game({"--headless", "--autoplay", "--levels", "30", "--frames", "100000000", "--print-events",
                      "--dump-store", "--data-dir", data()},
                     SpawnedGame::Output::Capture);
    StartPlaying(game, 2);
    const SpawnedGame::Ended ended = game.Stop(20s, GetParam());
    EXPECT_EQ(ended.exitCode, 0);
    // The run finished as a quit does: it printed its store at the end, and that store is on disk.
    const std::size_t last = ended.rest.rfind("\n{", ended.rest.size() - 2);
    const nlohmann::json printed =
        nlohmann::json::parse(ended.rest.substr(last == std::string::npos ? 0 : last + 1), nullptr, false);
    ASSERT_TRUE(printed.is_object() && printed.contains("levelnumber")) << ended.rest;
    const ProgramResult saved = RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", data()});
    EXPECT_EQ(nlohmann::json::parse(saved.out, nullptr, false), printed);
    EXPECT_GE(printed.value("levelnumber", 0), 2);
    EXPECT_FALSE(fs::exists(state() / kCrashReportFile));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& c) { return std::string(c.param == SIGTERM ? "Term" : "Int"); });

TEST_F(DesktopRun, AFatalStartGoesToTheLog) {
    const std::string file = root_ + "/a-file";
    std::ofstream(file) << "x";
    const ProgramResult r = RunProgram(BELLYBASH_BINARY, {"--headless", "--frames", "2", "--data-dir", file + "/d"});
    EXPECT_EQ(r.exitCode, 2);
    const std::size_t start = r.err.rfind("bellybash: ");
    ASSERT_NE(start, std::string::npos) << r.err;
    const std::string line = r.err.substr(start + 11);  // its newline included
    EXPECT_NE(FileText(state() / ErrorLog::kFileName).find("fatal: " + line), std::string::npos) << r.err;
}

// Where the top-level window titled `title` sits ("464x100+38+286" as xwininfo says), waiting up
// to `seconds` for it. xwininfo, as SDL's box names itself in UTF-8 only, which xdotool cannot read.
std::string WaitForTopLevel(const std::string& title, int seconds) {
    const std::string quoted = "\"" + title + "\": ";
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        const std::string tree = RunProgram(FindOnPath("xwininfo"), {"-root", "-children"}).out;
        if (const std::size_t at = tree.find(quoted); at != std::string::npos) {
            std::istringstream rest(tree.substr(at + quoted.size()));
            std::string geometry;
            rest >> geometry >> geometry;  // "()" (no class), then the geometry
            return geometry;
        }
        std::this_thread::sleep_for(100ms);
    }
    return {};
}

// The box itself, under Xvfb: a windowed start that fails shows the line until it is closed.
TEST_F(DesktopRun, AFatalWindowedStartShowsItsLineInAMessageBox) {
    SKIP_OR_FAIL_WITHOUT_TOOL(VirtualDisplay::MissingTools(true));
    SKIP_OR_FAIL_WITHOUT_TOOL(FindOnPath("xwininfo").empty() ? "xwininfo is not installed (package x11-utils)" : "");
    // SDL draws its box on X11 with the server's core fonts, which Xvfb has only from this package.
    SKIP_OR_FAIL_WITHOUT_TOOL(fs::exists("/usr/share/fonts/X11/misc/fonts.dir")
                                  ? ""
                                  : "the X server's core fonts are not installed (package xfonts-base)");
    VirtualDisplay display(540, 960);
    ASSERT_TRUE(display.started()) << "the virtual X server did not start";
    const std::string file = root_ + "/a-file";
    std::ofstream(file) << "x";
    setenv("BELLYBASH_ERROR_BOX", "1", 1);
    const std::string errors = root_ + "/stderr.txt";
    SpawnedGame game({"--data-dir", file + "/d"}, SpawnedGame::Output::Discard, errors);
    const std::string geometry = WaitForTopLevel("Belly Bash", 30);
    ASSERT_FALSE(geometry.empty()) << "no message box: " << FileText(errors);
    EXPECT_NE(FileText(errors).find("bellybash: Cannot use the data folder"), std::string::npos)
        << "the same line is on stderr";
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(game.running()) << "the box waits for the player";
    // Without a window manager the keyboard follows the pointer: Return on the box presses its button.
    int width = 0, height = 0, x = 0, y = 0;
    ASSERT_EQ(std::sscanf(geometry.c_str(), "%dx%d+%d+%d", &width, &height, &x, &y), 4) << geometry;
    display.Xdo({"mousemove", std::to_string(x + width / 2), std::to_string(y + height / 2)});
    display.Xdo({"key", "Return"});
    EXPECT_EQ(game.Stop(20s, 0).exitCode, 2) << FileText(errors);
}

// The window's icon is the SVG's 128-pixel PNG the build embeds (the code-drawn one was 64).
TEST_F(DesktopRun, TheWindowWearsTheIconMadeFromTheSvg) {
    SKIP_OR_FAIL_WITHOUT_TOOL(VirtualDisplay::MissingTools(true));
    SKIP_OR_FAIL_WITHOUT_TOOL(FindOnPath("xprop").empty() ? "xprop is not installed (package x11-utils)" : "");
    // The build makes the PNG with it (and leaves the icon out without it).
    SKIP_OR_FAIL_WITHOUT_TOOL(
        FindOnPath("rsvg-convert").empty() ? "rsvg-convert is not installed (package librsvg2-bin)" : "");
    VirtualDisplay display(540, 960);
    ASSERT_TRUE(display.started()) << "the virtual X server did not start";
    SpawnedGame game({"--frames", "100000", "--data-dir", data()});
    const std::string window = display.WaitForWindow("Belly Bash", 60);
    ASSERT_FALSE(window.empty()) << "the window never showed";
    // The icon follows the window's first showing by a moment (the GL context comes between).
    ProgramResult icon;
    const auto until = std::chrono::steady_clock::now() + 30s;
    do {
        icon = RunProgram(FindOnPath("xprop"), {"-id", window, "_NET_WM_ICON"});
        if (icon.out.find("Icon (") != std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < until);
    EXPECT_NE(icon.out.find("Icon (128 x 128)"), std::string::npos) << icon.out.substr(0, 200) << icon.err;
}

// The settings popup's buttons open the pages the game ships, through SDL's opener (an xdg-open of
// the test's own on PATH records what it is handed).
TEST_F(DesktopRun, TheSettingsButtonsOpenTheShippedPages) {
    SKIP_OR_FAIL_WITHOUT_TOOL(VirtualDisplay::MissingTools(false));
    VirtualDisplay display(540, 960);
    ASSERT_TRUE(display.started()) << "the virtual X server did not start";
    const fs::path bin = fs::path(root_) / "bin";
    const fs::path opened = fs::path(root_) / "opened.txt";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$#|$1\" >> '" << opened.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    for (const char* button : {"PrivacyPolicyButtonClick", "PP"}) {
        const std::string script = root_ + "/" + button + ".txt";
        std::ofstream(script) << "400 button OpenSettingsPopUp\n420 button " << button << "\n";
        const ProgramResult r =
            RunProgram(BELLYBASH_BINARY, {"--input", script, "--frames", "480", "--data-dir", data()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    const std::string pages = "file://" + (fs::path(BELLYBASH_CONTENT_DIR) / "pages").lexically_normal().string();
    // The opener runs in the background; give it a moment to write.
    for (int i = 0; i < 100 && CountOf(FileText(opened), "\n") < 2; ++i) std::this_thread::sleep_for(50ms);
    EXPECT_EQ(FileText(opened), "1|" + pages + "/privacy.html\n1|" + pages + "/credits.html\n");
}

}  // namespace
