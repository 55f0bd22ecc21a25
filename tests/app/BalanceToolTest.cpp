/*
 * Runs the built game binary as a child process with --balance and judges it by its exit code, its
 * stderr and what it leaves in the report folder. The report folders lie under fresh temporary
 * folders, so a full listing can be compared with an exact expected one. The tests cover a normal
 * report, the search for gnuplot, refused run counts, and a stop by signal halfway through.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/app/SpawnedGame.h"
#include "tests/app/VirtualDisplay.h"
#include "tests/support/NeededTool.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// The smallest report: one run of the first level per profile.
std::vector<std::string> TinyBalance(const fs::path& out) {
    // The expected "3/3 games" rests on these values: one run for each of three profiles.
    return {"--balance", "--runs", "1", "--levels", "1", "--seed", "1", "--out", out.string()};
}

// A file that cannot be opened reads as an empty string, which AProcessNames relies on when a
// process ends between being listed and being read.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
    // The parents come first because an ofstream does not create folders. The temporary stream
    // closes at the end of its statement, so the file is complete before a test starts a program
    // that uses it.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every file and folder under `dir`, relative, sorted.
std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(e.path(), dir).string());
    // Directory iteration has no fixed order; sorting lets callers compare the whole vector.
    std::sort(names.begin(), names.end());
    return names;
}

// Whether a running process has `text` in its command line.
bool AProcessNames(const std::string& text) {
    for (const fs::directory_entry& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        // Under /proc the folders with purely numeric names are the processes; other entries are
        // skipped.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // The arguments in cmdline are separated by NUL bytes, which std::string searches across,
        // so `text` has to lie within a single argument.
        if (ReadText(e.path() / "cmdline").find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST(BalanceTool, WritesIntoAnyFolderAndRemovesOnlyTheGamesItMade) {
    SKIP_OR_FAIL_WITHOUT_TOOL(FindOnPath("gnuplot").empty() ? "gnuplot is not installed (package gnuplot-nox)" : "");
    // The first quote would close a quoted string in a gnuplot script and the rest would run
    // touch, leaving a file X in `tmp`. The slashes in it also turn this name into several nested
    // folders, which WriteText creates.
    const fs::path tmp = MakeTempFolder();
    // A folder name is never part of the chart script, whatever it holds.
    const std::string injected = "q';system 'touch " + (tmp / "X").string() + "';'";
    for (const std::string& name : {std::string("v"), std::string("bob's games"), injected}) {
        SCOPED_TRACE(name);
        const fs::path out = tmp / name;
        // Folders of the user's that happen to have the names the tool once used.
        WriteText(out / "games" / "mine", "kept");
        WriteText(out / "gnuplot" / "mine", "kept");
        const ProgramResult r = RunProgram(BELLYBASH_BINARY, TinyBalance(out));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // The exact listing checks two things at once: both "mine" files survived, and no working
        // folder of the tool is left beside them.
        EXPECT_EQ(Listing(out),
                  (std::vector<std::string>{"balance.csv", "charts.dat", "charts.gp", "coins.png", "games",
                                            "games/mine", "gnuplot", "gnuplot/mine", "win-rate.png"}));
        // file_size throws for a file that is not there, so that case is turned into size 0 and
        // fails as a plain expectation.
        EXPECT_GT(fs::exists(out / "win-rate.png") ? fs::file_size(out / "win-rate.png") : 0u, 0u);
        EXPECT_FALSE(fs::exists(tmp / "X")) << "the folder name ran a command";
        // stderr is a pipe here: plain progress lines, no bar redrawn with carriage returns.
        EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("balance: 3/3 games"), std::string::npos) << r.err;
    }
}

TEST(BalanceTool, LooksForGnuplotOnPath) {
    struct Case {
        const char* what;
        bool gnuplotOnPath;
    };
    for (const Case& c : {Case{"a gnuplot on PATH", true}, Case{"none on PATH", false}}) {
        SCOPED_TRACE(c.what);
        const fs::path tmp = MakeTempFolder();
        const fs::path bin = tmp / "bin", out = tmp / "report";
        fs::create_directories(bin);
        if (c.gnuplotOnPath) {
            // Says where it ran and with what, and leaves the two charts (shell built-ins only:
            // PATH holds nothing else).
            WriteText(bin / "gnuplot", "#!/bin/sh\n{ pwd; echo \"$@\"; } > called\n: > win-rate.png\n: > coins.png\n");
            // A file written through ofstream has no execute permission, and without it the stub
            // could not be run as a program.
            fs::permissions(bin / "gnuplot", fs::perms::owner_all);
        }
        // env replaces PATH for the child alone, so a gnuplot installed on the system is not found
        // there. It also looks up the program with the new PATH, so BELLYBASH_BINARY must be a
        // path with a slash.
        std::vector<std::string> args{"PATH=" + bin.string(), BELLYBASH_BINARY};
        for (const std::string& a : TinyBalance(out)) args.push_back(a);
        const ProgramResult r = RunProgram("/usr/bin/env", args);
        // Expected in both cases: the table is written even when the charts cannot be drawn.
        EXPECT_TRUE(fs::exists(out / "balance.csv")) << r.err;
        if (c.gnuplotOnPath) {
            EXPECT_EQ(r.exitCode, 0) << r.err;
            // The stub writes "called" into its working folder, so finding it in `out` shows where
            // gnuplot ran. Its one argument is the relative name charts.gp, without the report
            // folder's name.
            EXPECT_EQ(ReadText(out / "called"), fs::canonical(out).string() + "\ncharts.gp\n");
        } else {
            EXPECT_NE(r.exitCode, 0);
            EXPECT_NE(r.err.find("the charts need gnuplot on PATH"), std::string::npos) << r.err;
        }
    }
}

TEST(BalanceTool, RunsOutsideTheBoundAreRefusedWithTheBound) {
    const fs::path out = fs::path(MakeTempFolder()) / "report";
    // 0 and 10001 lie just outside the two ends of the range, 2147483648 is one more than a signed
    // 32-bit integer holds, and "many" is no number.
    for (const char* runs : {"0", "10001", "100000000", "2147483648", "many"}) {
        SCOPED_TRACE(runs);
        const ProgramResult r = RunProgram(BELLYBASH_BINARY, {"--balance", "--runs", runs, "--out", out.string()});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err, "bellybash: --runs needs a number of games from 1 to 10000\n");
        // The count is refused before the report folder is made.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(BalanceTool, AStopSignalEndsItsGamesAndRemovesThem) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        const fs::path tmp = MakeTempFolder();
        const fs::path out = tmp / "report";
        SpawnedGame balance({"--balance", "--runs", "20", "--out", out.string()}, SpawnedGame::Output::Discard,
                            (tmp / "stderr").string());
        // Stopped once its games run: their folder holds a game's folder.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        bool gamesRun = false;
        while (!gamesRun && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // The folder may not exist yet, and entries come and go during the walk. The
            // error_code overloads end the walk quietly and the next poll tries again; a range-for
            // would throw.
            std::error_code ec;
            // Depth 0 is an entry directly in `out`, so depth 1 is something inside the games'
            // folder, which means a game has started.
            for (auto e = fs::recursive_directory_iterator(out, ec); !ec && e != fs::recursive_directory_iterator();
                 e.increment(ec))
                gamesRun = gamesRun || e.depth() == 1;
        }
        ASSERT_TRUE(gamesRun);
        const SpawnedGame::Ended ended = balance.Stop(std::chrono::seconds(10), signal);
        // The shell's convention for an end by signal: 130 for SIGINT (2), 143 for SIGTERM (15).
        EXPECT_EQ(ended.exitCode, 128 + signal);
        // Listing throws if the folder is gone, so this expects `out` to remain, with nothing in
        // it.
        EXPECT_EQ(Listing(out), std::vector<std::string>{});
        EXPECT_FALSE(AProcessNames(out.string())) << "a game of the report still runs";
        EXPECT_NE(ReadText(tmp / "stderr").find("stopped by SIG"), std::string::npos);
    }
}
