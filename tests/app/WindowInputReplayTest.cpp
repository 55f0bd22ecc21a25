// Games played in a real window through a private X server, recorded, and replayed headless.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/app/SpawnedGame.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

constexpr const char* kTitle = "Belly Bash";
// The virtual screen: the window opens fitted to it, smaller than the 540x960 of scripts, so
// the pointer's positions are scaled on their way in.
constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;

std::string Slurp(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const Json* FindNamed(const Json& objects, const std::string& name) {
    for (const Json& object : objects) {
        if (object.value("name", "") == name) return &object;
        if (const Json* found = FindNamed(object["children"], name)) return found;
    }
    return nullptr;
}

// The scene dump: the last line of a run's output.
Json SceneDump(const std::string& out) {
    const std::size_t end = out.find_last_not_of('\n');
    const std::size_t start = out.rfind('\n', end);
    const Json dump = Json::parse(out.substr(start == std::string::npos ? 0 : start + 1), nullptr, false);
    return dump.is_object() && dump.contains("objects") ? dump : Json();
}

// Whether the named object is shown (itself and all above it active).
bool Shown(const Json& objects, const std::string& name) {
    for (const Json& object : objects) {
        if (!object.value("active", false)) continue;
        if (object.value("name", "") == name || Shown(object["children"], name)) return true;
    }
    return false;
}

struct Fraction {
    double x = 0.0, y = 0.0;  // of the screen, from the top-left corner
};

// Where the middle of the named button lies on a headless screen of the given size, which lays
// out as the window of that size does.
std::optional<Fraction> ButtonCentre(int scene, const std::string& name, int width, int height) {
    const std::string dir = MakeTempFolder();
    std::ofstream(dir + "/size.txt") << "1 screen " << width << " " << height << "\n";
    const ProgramResult r =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--scene", std::to_string(scene), "--frames", "3", "--input",
                                      dir + "/size.txt", "--dump-scene", "--data-dir", dir});
    const Json dump = SceneDump(r.out);
    if (dump.is_null()) return std::nullopt;
    const Json* button = FindNamed(dump["objects"], name);
    if (!button || !button->contains("rect")) return std::nullopt;
    const Json& rect = (*button)["rect"];
    const double x = rect[0].get<double>() + rect[2].get<double>() / 2;
    const double fromBottom = rect[1].get<double>() + rect[3].get<double>() / 2;
    return Fraction{x / width, 1.0 - fromBottom / height};
}

// A game in the window, recording, with its output and log kept for the comparison.
class RecordedWindowGame {
public:
    RecordedWindowGame(const VirtualDisplay& display, int scene)
        : display_(display),
          dir_(MakeTempFolder()),
          game_({"--scene", std::to_string(scene), "--data-dir", dataDir(), "--print-events", "--dump-scene",
                 "--record", recording()},
                SpawnedGame::Output::Capture, dir_ + "/err.txt") {}

    std::string dataDir() const { return dir_ + "/data"; }
    std::string recording() const { return dir_ + "/game.rec"; }
    std::string errors() const { return Slurp(dir_ + "/err.txt"); }

    // Waits for the window and the first scene; false when the game never shows them.
    bool Started() {
        window_ = display_.WaitForWindow(kTitle, 60);
        if (window_.empty()) return false;
        const std::optional<std::string> first = game_.NextLine(60s);
        if (!first) return false;
        out_ = *first + "\n";
        return true;
    }

    const std::string& window() const { return window_; }
    VirtualDisplay::Size size() const { return display_.WindowSize(window_); }

    // Runs xdotool; `{W}` in an argument stands for the window.
    void Xdo(std::vector<std::string> args) const {
        for (std::string& a : args)
            if (a == "{W}") a = window_;
        const ProgramResult r = display_.Xdo(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
    }
    // Pointer arguments for a point given as a fraction of the window.
    std::vector<std::string> MoveTo(Fraction at) const {
        const VirtualDisplay::Size s = size();
        return {"mousemove", "--window", window_, std::to_string(static_cast<int>(at.x * s.width)),
                std::to_string(static_cast<int>(at.y * s.height))};
    }

    // Waits until the recording holds `text` after its first `after`: the game has taken in
    // what the desktop did.
    bool WaitForRecorded(const std::string& text, std::chrono::seconds limit, const std::string& after = "") const {
        const auto until = std::chrono::steady_clock::now() + limit;
        const auto seen = [&] {
            const std::string rec = Slurp(recording());
            const std::size_t from = rec.find(after);
            return from != std::string::npos && rec.find(text, from + after.size()) != std::string::npos;
        };
        while (!seen()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    // Ends the game as closing its window does; its whole stdout.
    std::string Finish() {
        SpawnedGame::Ended ended = game_.Stop(60s);
        EXPECT_EQ(ended.exitCode, 0) << errors();
        while (std::optional<std::string> line = game_.NextLine(0ms)) out_ += *line + "\n";
        return out_ + ended.rest;
    }

private:
    const VirtualDisplay& display_;
    std::string dir_;
    SpawnedGame game_;
    std::string window_;
    std::string out_;
};

// The replay's events and final scene against the played game's, and its final store against
// the one the game left in its folder.
void ExpectReplayMatches(const RecordedWindowGame& game, const std::string& played) {
    const ProgramResult stored = RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", game.dataDir()});
    ASSERT_EQ(stored.exitCode, 0) << stored.err;
    const ProgramResult replayed =
        RunProgram(BELLYBASH_BINARY, {"--replay", game.recording(), "--print-events", "--dump-scene", "--dump-store"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, played + stored.out);
}

// The same recording with its events left out, replayed: what the game does untouched.
std::string ReplayedUntouched(const RecordedWindowGame& game) {
    std::istringstream lines(Slurp(game.recording()));
    std::string header;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind('#', 0) == 0) header += line + "\n";
    const std::string path = game.recording() + ".untouched";
    std::ofstream(path) << header;
    return RunProgram(BELLYBASH_BINARY, {"--replay", path, "--dump-scene"}).out;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A drag: down at `from`, `steps` moves sideways back and forth a twentieth of a second apart, up.
std::vector<std::string> Steering(const RecordedWindowGame& game, Fraction from, int steps) {
    std::vector<std::string> args = game.MoveTo(from);
    args.insert(args.end(), {"mousedown", "1"});
    for (int i = 1; i <= steps; ++i) {
        const double swing = (i / 8) % 2 == 0 ? 0.03 * (i % 8) : 0.03 * (8 - i % 8);
        std::vector<std::string> move = game.MoveTo({from.x - 0.12 + swing, from.y});
        args.insert(args.end(), move.begin(), move.end());
        args.insert(args.end(), {"sleep", "0.05"});
    }
    args.insert(args.end(), {"mouseup", "1"});
    return args;
}

// Tests that play through xdotool; the others need only the server.
class WindowInputReplay : public ::testing::Test {
protected:
    virtual bool ActsOnTheDisplay() const { return true; }
    void SetUp() override {
        SKIP_OR_FAIL_WITHOUT_TOOL(VirtualDisplay::MissingTools(ActsOnTheDisplay()));
        display_.emplace(kScreenWidth, kScreenHeight);
        ASSERT_TRUE(display_->started()) << "the virtual X server did not start";
    }
    std::optional<VirtualDisplay> display_;
};

class WindowReplay : public WindowInputReplay {
protected:
    bool ActsOnTheDisplay() const override { return false; }
};

}  // namespace

// The start button pressed with the mouse in a window smaller than the scripts' screen, a drag
// steering the runner, and a held arrow key (the X server repeats it).
TEST_F(WindowInputReplay, ARunSteeredWithTheMouseReplaysToTheSameLogSceneAndStore) {
    const std::optional<Fraction> start = ButtonCentre(2, "StartGame", kScreenWidth, kScreenHeight);
    ASSERT_TRUE(start) << "no StartGame button on the start screen";
    RecordedWindowGame game(*display_, 2);
    ASSERT_TRUE(game.Started()) << game.errors();
    std::vector<std::string> play = game.MoveTo(*start);
    play.insert(play.end(), {"click", "1", "sleep", "0.4"});
    const std::vector<std::string> drag = Steering(game, {0.5, 0.75}, 40);
    play.insert(play.end(), drag.begin(), drag.end());
    play.insert(play.end(), {"sleep", "0.2", "keydown", "Left", "sleep", "0.7", "keyup", "Left", "sleep", "0.2"});
    game.Xdo(play);
    const std::string played = game.Finish();

    const std::string text = Slurp(game.recording());
    EXPECT_NE(text.find("# front-end window\n"), std::string::npos);
    EXPECT_GE(Count(text, " move "), 30u) << text;
    EXPECT_EQ(Count(text, " key Left down\n"), 1u) << "a held key is one press: " << text;
    const Json dump = SceneDump(played);
    ASSERT_FALSE(dump.is_null()) << played;
    EXPECT_FALSE(Shown(dump["objects"], "startScreen")) << "the click started the run";
    ExpectReplayMatches(game, played);
}

// Taps on the timing bar of a fight, the level's opening move.
TEST_F(WindowInputReplay, AFightTappedWithTheMouseReplaysToTheSameLogSceneAndStore) {
    RecordedWindowGame game(*display_, 14);
    ASSERT_TRUE(game.Started()) << game.errors();
    std::vector<std::string> taps{"sleep", "0.5"};
    for (int i = 0; i < 5; ++i) {
        const std::vector<std::string> at = game.MoveTo({0.5, 0.55});
        taps.insert(taps.end(), at.begin(), at.end());
        taps.insert(taps.end(), {"click", "1", "sleep", "0.6"});
    }
    game.Xdo(taps);
    const std::string played = game.Finish();

    EXPECT_GE(Count(Slurp(game.recording()), " down "), 5u);
    EXPECT_NE(SceneDump(played), SceneDump(ReplayedUntouched(game))) << "the taps changed the fight";
    ExpectReplayMatches(game, played);
}

// The window made smaller mid-game: the start button is pressed where the new layout puts it,
// which the replay only finds at the recorded size.
TEST_F(WindowInputReplay, AWindowResizedMidGameReplaysAtTheRecordedSizes) {
    const std::optional<Fraction> start = ButtonCentre(2, "StartGame", 400, 640);
    ASSERT_TRUE(start) << "no StartGame button on the start screen";
    RecordedWindowGame game(*display_, 2);
    ASSERT_TRUE(game.Started()) << game.errors();
    game.Xdo({"windowsize", "--sync", "{W}", "400", "640"});
    ASSERT_EQ(game.size().width, 400);
    // A loaded machine can lag the game behind the desktop: click only once a frame after the
    // new size has seen the pointer over the button.
    game.Xdo(game.MoveTo(*start));
    ASSERT_TRUE(game.WaitForRecorded(" move ", 60s, " screen 400 640\n")) << Slurp(game.recording());
    // Steer only once the game has taken the release, so closing the window cannot overtake it.
    game.Xdo({"click", "1"});
    ASSERT_TRUE(game.WaitForRecorded(" up ", 60s, " screen 400 640\n")) << Slurp(game.recording());
    std::vector<std::string> play = {"sleep", "0.4"};
    const std::vector<std::string> drag = Steering(game, {0.5, 0.75}, 16);
    play.insert(play.end(), drag.begin(), drag.end());
    game.Xdo(play);
    const std::string played = game.Finish();

    EXPECT_NE(Slurp(game.recording()).find(" screen 400 640\n"), std::string::npos) << Slurp(game.recording());
    const Json dump = SceneDump(played);
    ASSERT_FALSE(dump.is_null()) << played;
    EXPECT_FALSE(Shown(dump["objects"], "startScreen")) << "the click found the start button in the new layout\n"
                                                        << Slurp(game.recording());
    ExpectReplayMatches(game, played);
}

// The built-in player in the window, with the mouse left alone.
TEST_F(WindowReplay, AnAutoplayedGameInTheWindowReplaysHeadless) {
    const std::string dir = MakeTempFolder();
    const std::string recording = dir + "/autoplay.rec";
    const ProgramResult recorded = RunProgram(
        BELLYBASH_BINARY, {"--autoplay=casual", "--scene", "2", "--frames", "260", "--data-dir", dir + "/data",
                           "--print-events", "--dump-scene", "--dump-store", "--record", recording});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string text = Slurp(recording);
    EXPECT_NE(text.find("# autoplay casual -\n"), std::string::npos) << text;
    EXPECT_GE(Count(text, " move "), 20u) << "the player steers: " << text;
    const ProgramResult replayed =
        RunProgram(BELLYBASH_BINARY, {"--replay", recording, "--print-events", "--dump-scene", "--dump-store"});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(replayed.out, recorded.out);
}

// Only the desktop sizes a window: a script's screen lines are refused before the game starts.
TEST_F(WindowReplay, AWindowRefusesAScriptsScreenLines) {
    const std::string dir = MakeTempFolder();
    std::ofstream(dir + "/resize.txt") << "3 screen 400 640\n";
    const ProgramResult r =
        RunProgram(BELLYBASH_BINARY, {"--frames", "10", "--input", dir + "/resize.txt", "--data-dir", dir + "/data"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("'screen' lines resize a headless game only"), std::string::npos) << r.err;
}
