#include "app/cli/Options.h"

#include <charconv>
#include <limits>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/Balance.h"

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T minimum, T* out) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < minimum) return false;
    *out = value;
    return true;
}

}  // namespace

const char* UsageText() {
    return "usage: bellybash [--headless] [--data-dir DIR] [--seed N] [--frames N] [--levels N] [--scene N]\n"
           "                 [--autoplay] [--print-events] [--dump-store] [--dump-scene] [--check-levels [DIR]]\n"
           "                 [--input FILE] [--record FILE] [--replay FILE] [--screenshot FILE] [--window WxH]\n"
           "                 [--balance [--runs R] [--levels L] [--seed S] [--out DIR]]\n"
           "                 [--sdk rewarded=ready|none|fail] [--help] [--version]\n"
           "\n"
           "  --headless        run without window or audio device, at a fixed 1/60 s per frame\n"
           "  --data-dir DIR    keep saved progress in DIR (default: $XDG_DATA_HOME/bellybash)\n"
           "  --seed N          seed of the random generator\n"
           "  --frames N        stop after N frames\n"
           "  --scene N         start in the scene with build index N instead of the splash\n"
           "  --autoplay        a built-in player plays; one JSON line per finished level\n"
           "  --autoplay=PROFILE  the built-in player with a skill: perfect (plain --autoplay), expert,\n"
           "                    casual or novice; its level lines add profile, body and turns\n"
           "  --levels N        with --autoplay: stop after N finished levels\n"
           "  --print-events    print scene loads and analytics events as JSON lines\n"
           "  --dump-store      print the saved progress as JSON (after the run, if --frames is given)\n"
           "  --dump-scene      after the last frame, print the active scene as JSON\n"
           "  --input FILE      replay a script, one command a line: F down X Y, F move X Y, F up,\n"
           "                    F button NAME, F key KEY down, F key KEY up (KEY: Space, Enter, Escape,\n"
           "                    Left, Right, Up, Down, M), F screen W H (headless: the screen's new size);\n"
           "                    F is the frame, X Y pixels of a 540x960 screen\n"
           "  --window WxH      open the window at W x H points (default: fit the display, as last left)\n"
           "  --screenshot FILE save the window as a PNG after the last frame (needs --frames N)\n"
           "  --balance [--runs R] [--levels L] [--seed S] [--out DIR]  play every level (or the first L)\n"
           "                    R times (20, at most 10000) per skill profile and write DIR/balance.csv with\n"
           "                    win-rate and coins charts (DIR: balance)\n"
           "  --record FILE     write the seed, the saved progress, every pointer and key event and the\n"
           "                    window's size changes to FILE; frames then run a fixed 1/60 s, in the window too\n"
           "  --replay FILE     play a recording headless: same events, same saved progress at the end,\n"
           "                    kept in memory (with --data-dir DIR: in DIR, a folder without progress)\n"
           "  --check-levels [DIR]  check the shipped level files, or those in DIR, and exit\n"
           "  --sdk rewarded=ready|none|fail  rewarded videos: ready and watched to the end (default),\n"
           "                    never ready, or ready but closed early\n"
           "  --help, --version\n"
           "\n"
           "  Keys: hold Space or an arrow to walk, Left/Right steer, Space stops the timing bar,\n"
           "  Enter presses the screen's main button, Escape closes a popup or pauses, P pauses,\n"
           "  a click resumes, M turns sound off and on, F11 fullscreen, F12 saves a screenshot.\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The option's argument; a following option is not taken for one.
        auto value = [&](std::string* out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            *out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (!value(&o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (a == "--seed") {
            std::uint64_t n = 0;
            if (!value(&v) || !ParseNumber<std::uint64_t>(v, 0, &n)) return fail("--seed needs a whole number");
            o.seed = n;
        } else if (a == "--frames") {
            std::int64_t n = 0;
            if (!value(&v) || !ParseNumber<std::int64_t>(v, 0, &n))
                return fail("--frames needs a number of frames (0 or more)");
            o.frames = n;
        } else if (a == "--levels") {
            int n = 0;
            if (!value(&v) || !ParseNumber<int>(v, 1, &n)) return fail("--levels needs a number of levels (1 or more)");
            o.levels = n;
        } else if (a == "--scene") {
            int n = 0;
            if (!value(&v) || !ParseNumber<int>(v, 0, &n)) return fail("--scene needs a build index");
            o.scene = n;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a.rfind("--autoplay=", 0) == 0) {
            o.autoplay = true;
            o.autoplayProfile = a.substr(std::string("--autoplay=").size());
            if (!FindSkillProfile(o.autoplayProfile))
                return fail(std::string("--autoplay= takes a skill profile (") + SkillProfileNames() + "), not '" +
                            o.autoplayProfile + "'");
        } else if (a == "--print-events") {
            o.printEvents = true;
        } else if (a == "--dump-store") {
            o.dumpStore = true;
        } else if (a == "--dump-scene") {
            o.dumpScene = true;
        } else if (a == "--check-levels") {
            o.checkLevels = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.checkLevelsDir = args[++i];
        } else if (a == "--input") {
            if (!value(&o.inputFile) || o.inputFile.empty()) return fail("--input needs a pointer script file");
        } else if (a == "--balance") {
            o.balance = true;
        } else if (a == "--runs") {
            int n = 0;
            if (!value(&v) || !ParseNumber<int>(v, 1, &n) || n > kMaxBalanceRuns)
                return fail("--runs needs a number of games from 1 to " + std::to_string(kMaxBalanceRuns));
            o.runs = n;
        } else if (a == "--out") {
            if (!value(&o.balanceOut) || o.balanceOut.empty()) return fail("--out needs a folder for the report");
        } else if (a == "--record") {
            if (!value(&o.recordFile) || o.recordFile.empty())
                return fail("--record needs a file to write the recording to");
        } else if (a == "--replay") {
            if (!value(&o.replayFile) || o.replayFile.empty())
                return fail("--replay needs a recording made with --record");
        } else if (a == "--screenshot") {
            if (!value(&o.screenshotFile) || o.screenshotFile.empty())
                return fail("--screenshot needs a PNG file name");
        } else if (a == "--window") {
            int w = 0, h = 0;
            const std::size_t x = value(&v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber<int>(v.substr(0, x), 1, &w) ||
                !ParseNumber<int>(v.substr(x + 1), 1, &h) || w > 16384 || h > 16384)
                return fail("--window needs a size WxH, as in --window 540x960");
            o.windowSize = std::pair{w, h};
        } else if (a == "--sdk") {
            const std::string prefix = "rewarded=";
            if (!value(&v) || v.rfind(prefix, 0) != 0)
                return fail("--sdk needs rewarded=ready, rewarded=none or rewarded=fail");
            o.sdkRewarded = v.substr(prefix.size());
            if (o.sdkRewarded != "ready" && o.sdkRewarded != "none" && o.sdkRewarded != "fail")
                return fail("--sdk rewarded= takes ready, none or fail, not '" + o.sdkRewarded + "'");
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else {
            return fail("unknown option '" + a + "' (see --help)");
        }
    }
    return result;
}

engine::LocalSdkSettings WithSdkOptions(const Options& options, engine::LocalSdkSettings settings) {
    if (options.sdkRewarded.empty()) return settings;
    settings.rewardedReady = options.sdkRewarded != "none";
    settings.rewardedClosedEarly = options.sdkRewarded == "fail";
    return settings;
}
