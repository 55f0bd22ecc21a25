// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/cli/ErrorLine.h"
#include "app/diagnostics/CrashReport.h"
#include "app/diagnostics/Diagnostics.h"
#include "app/diagnostics/ErrorBox.h"
#include "app/diagnostics/ErrorLog.h"
#include "app/diagnostics/StateFolder.h"
#include "engine/log/Log.h"
#include "tests/support/FileText.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// Sets (or, with null, unsets) an environment variable for one test, then puts it back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied before setenv runs, because changing the environment may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // Scopes on the same variable may nest: they end in reverse order, so each puts back what it
    // found and the outermost restores the original value.
    ~ScopedVariable() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

private:
    // Kept as a pointer, not copied, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    // Empty when there is nothing to put back, and the destructor then unsets the variable.
    std::string old_;
};

TEST(StateFolder, FollowsXdgStateHomeElseHome) {
    ScopedVariable home("HOME", "/home/player");
    {
        ScopedVariable xdg("XDG_STATE_HOME", "/tmp/state");
        EXPECT_EQ(DefaultStateDirectory(), fs::path("/tmp/state/bellybash"));
    }
    // An empty or relative XDG_STATE_HOME is ignored as if it were unset, and the folder under
    // HOME is used.
    for (const char* ignored : {"", "relative/state"}) {
        ScopedVariable xdg("XDG_STATE_HOME", ignored);
        EXPECT_EQ(DefaultStateDirectory(), fs::path("/home/player/.local/state/bellybash")) << ignored;
    }
    ScopedVariable xdg("XDG_STATE_HOME", nullptr);
    // Hides the HOME set above until the end of the test. With neither variable there is no folder
    // to name, and the result is an empty path.
    ScopedVariable noHome("HOME", nullptr);
    EXPECT_TRUE(DefaultStateDirectory().empty());
}

TEST(ErrorLog, AppendsOneTimestampedLinePerMessageWithControlCharactersEscaped) {
    const fs::path file = fs::path(MakeTempFolder()) / ErrorLog::kFileName;
    const ErrorLog log(file);
    log.Append("error", "first");
    // A raw newline would split this message over two lines and the escape byte would reach a
    // terminal that shows the log. Both are written as visible text, so two messages give exactly
    // two newlines.
    log.Append("fatal", "bad\nname\x1b[2J");
    const std::string text = FileText(file);
    EXPECT_EQ(CountOf(text, "\n"), 2) << text;
    // The searches begin at the Z that ends the timestamp, so they do not depend on the clock.
    EXPECT_NE(text.find("Z error: first\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Z fatal: bad\\nname\\x1b[2J\n"), std::string::npos) << text;
    // Owner read and write, nothing for others (mode 0600). The mask drops the set-id and sticky
    // bits from the comparison.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ErrorLog, RotatesBeforeALineWouldPassTheLimitAndKeepsTwoFiles) {
    const fs::path file = fs::path(MakeTempFolder()) / ErrorLog::kFileName;
    const ErrorLog log(file, 1000);
    for (int i = 0; i < 200; ++i) log.Append("warning", "line " + std::to_string(i));
    EXPECT_LE(fs::file_size(file), 1000u);
    // file_size throws if the file does not exist, so this also shows that a rotation took place.
    EXPECT_LE(fs::file_size(file.string() + ".1"), 1000u);
    EXPECT_FALSE(fs::exists(file.string() + ".2"));
    EXPECT_NE(FileText(file).find("line 199\n"), std::string::npos) << "the newest line is in the log";
}

TEST(ErrorLog, NeverWritesThroughALinkInTheLogsPlace) {
    const fs::path dir = MakeTempFolder();
    std::ofstream(dir / "victim") << "keep";
    fs::create_symlink(dir / "victim", dir / ErrorLog::kFileName);
    // The message may be lost, but Append has to return without throwing and leave the link's
    // target as it was.
    ErrorLog(dir / ErrorLog::kFileName).Append("error", "x");
    EXPECT_EQ(FileText(dir / "victim"), "keep");
}

TEST(Diagnostics, WarningsErrorsAndFatalLinesReachTheLogAndInfoDoesNot) {
    const fs::path dir = fs::path(MakeTempFolder()) / "state" / "bellybash";
    {
        // The inner scope ends the diagnostics before the last FailWithLine, which shows that
        // their destructor detaches them from the log calls.
        const std::unique_ptr<Diagnostics> diagnostics = Diagnostics::Start(dir);
        ASSERT_TRUE(diagnostics);
        engine::Log::Info("just so");
        engine::Log::Warning("no sound card");
        FailWithLine("the store cannot be saved");
    }
    FailWithLine("after the end");  // the sink is gone with the diagnostics
    const std::string text = FileText(dir / ErrorLog::kFileName);
    // Neither "state" nor "bellybash" existed before, so the mode seen here (0700) is the one the
    // diagnostics gave the folder.
    EXPECT_EQ(fs::status(dir).permissions() & fs::perms::all, fs::perms::owner_all) << "made for the first line";
    EXPECT_EQ(text.find("just so"), std::string::npos) << text;
    EXPECT_NE(text.find("warning: no sound card"), std::string::npos) << text;
    EXPECT_NE(text.find("fatal: the store cannot be saved"), std::string::npos) << text;
    EXPECT_EQ(text.find("after the end"), std::string::npos) << text;
    // The last fatal line is remembered apart from the log, so it is updated even when no
    // diagnostics are running.
    EXPECT_EQ(LastFatalLine(), "after the end");
}

TEST(Diagnostics, TheFolderIsMadeOnlyForSomethingToWriteAndOnlyWhereItCanBe) {
    const fs::path dir = fs::path(MakeTempFolder()) / "state" / "bellybash";
    {
        const std::unique_ptr<Diagnostics> quiet = Diagnostics::Start(dir);
        ASSERT_TRUE(quiet);
        engine::Log::Info("all is well");
    }
    // Checks the parent as well: not even the "state" folder above it was made.
    EXPECT_FALSE(fs::exists(dir.parent_path())) << "a run without trouble leaves nothing";
    const fs::path file = dir.parent_path().parent_path() / "file";
    std::ofstream(file) << "x";
    // The parent is a regular file, so this folder can never be made. Start succeeds all the same,
    // because the folder is first needed when a line is written.
    const std::unique_ptr<Diagnostics> blocked = Diagnostics::Start(file / "bellybash");
    ASSERT_TRUE(blocked);
    engine::Log::Warning("cannot be written, and no harm done");
    // An empty path, as DefaultStateDirectory gives without HOME and XDG_STATE_HOME, yields no
    // diagnostics at all.
    EXPECT_FALSE(Diagnostics::Start({}));
}

TEST(CrashReport, APreviousCrashIsToldOnceAndItsReportKept) {
    const fs::path dir = MakeTempFolder();
    // With no report in the folder the answer is an empty string, the same as after a crash has
    // been told.
    EXPECT_EQ(TakePreviousCrash(dir), "");
    std::ofstream(dir / kCrashReportFile) << "bellybash 0.1.0 crashed: signal 11 (SIGSEGV)\nbacktrace:\n";
    const std::string told = TakePreviousCrash(dir);
    // The told line reuses what follows "crashed: " in the report's first line and drops the
    // program name and version. The path it gives is the one under which the report is kept from
    // then on.
    EXPECT_EQ(told, "the previous run crashed: signal 11 (SIGSEGV); its report is '" +
                        (dir / kToldCrashReportFile).string() + "'");
    EXPECT_EQ(TakePreviousCrash(dir), "");
    EXPECT_NE(FileText(dir / kToldCrashReportFile).find("backtrace:"), std::string::npos);
}

TEST(CrashReport, ALinkOrFolderInTheReportsPlaceIsNotAReport) {
    const fs::path dir = MakeTempFolder();
    // The target exists and can be read, so the empty answer comes from the entry being a link,
    // not from a failed read.
    fs::create_symlink("/etc/passwd", dir / kCrashReportFile);
    EXPECT_EQ(TakePreviousCrash(dir), "");
    // remove deletes the link itself, not its target, and frees the name for the folder.
    fs::remove(dir / kCrashReportFile);
    fs::create_directory(dir / kCrashReportFile);
    EXPECT_EQ(TakePreviousCrash(dir), "");
}

// One row of the policy table: the command line, whether a terminal is attached, the setting's
// text (null when unset) and the expected answer. `name` becomes part of the test's name, so it
// must be unique and hold just letters, digits or underscores.
struct BoxCase {
    const char* name;
    std::vector<std::string> args;
    bool terminal;
    const char* setting;
    bool shown;
};

class ErrorBoxPolicy : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ErrorBoxPolicy, ShowsOnlyForAWindowedGameNobodyWatchesUnlessTheSettingSays) {
    const ParseResult parsed = ParseOptions(GetParam().args);
    // The arguments pass through the real parser; a row it rejects stops here, before the policy
    // is asked about half-filled options.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(WantsErrorBox(parsed.options, GetParam().terminal, GetParam().setting), GetParam().shown);
}

// The rows fix an order of precedence. Headless, scripted, checking, replay and help runs show no
// box, even with "1". For the others "1" shows it despite a terminal and "0" hides it, while
// another value such as "yes" counts as unset and leaves the choice to the terminal.
INSTANTIATE_TEST_SUITE_P(
    Runs, ErrorBoxPolicy,
    ::testing::Values(
        BoxCase{"FromTheMenu", {}, false, nullptr, true}, BoxCase{"FromATerminal", {}, true, nullptr, false},
        BoxCase{"FromATerminalAskedFor", {}, true, "1", true}, BoxCase{"TurnedOff", {}, false, "0", false},
        BoxCase{"OtherValueMeansUnset", {"--seed", "3"}, false, "yes", true},
        BoxCase{"Headless", {"--headless"}, false, "1", false},
        BoxCase{"ScriptedFrames", {"--frames", "10"}, false, "1", false},
        BoxCase{"ScriptedInput", {"--input", "x.txt"}, false, nullptr, false},
        BoxCase{"Screenshot", {"--frames", "9", "--screenshot", "a.png"}, false, nullptr, false},
        BoxCase{"CheckLevels", {"--check-levels"}, false, "1", false},
        BoxCase{"Replay", {"--replay", "a.rec"}, false, "1", false}, BoxCase{"Help", {"--help"}, false, "1", false}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
