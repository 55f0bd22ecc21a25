// SPDX-License-Identifier: MIT
// The manual page is made from the table of options, like --help: every option and exit status
// is on it, and roff reads it without a warning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/cli/OptionTable.h"
#include "app/cli/Options.h"
#include "tests/support/RunProgram.h"

namespace {

// "--check-levels" as roff writes it: "\-\-check\-levels".
std::string RoffMinus(const std::string& text) {
    std::string out;
    for (const char c : text) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

}  // namespace

TEST(ManPage, ListsEveryOptionAndExitStatus) {
    const std::string page = ManPage();
    EXPECT_EQ(page.rfind(".TH BELLYBASH 6 ", 0), 0u);
    for (const OptionRow& row : OptionRows()) {
        EXPECT_NE(page.find(".TP\n\\fB" + RoffMinus(row.name) + "\\fR"), std::string::npos) << row.name;
        const std::string help = row.help;
        EXPECT_NE(page.find(RoffMinus(help.substr(0, help.find('\n')))), std::string::npos) << row.name;
    }
    for (const ExitStatus& status : ExitStatuses())
        EXPECT_NE(page.find(".TP\n.B " + std::to_string(status.code) + "\n"), std::string::npos) << status.code;
    EXPECT_NE(page.find(".SH \"EXIT STATUS\""), std::string::npos);
}

TEST(ManPage, TheExecutablePrintsItAndRoffReadsItWithoutWarnings) {
    const ProgramResult printed = RunProgram(BELLYBASH_BINARY, {"--man"});
    ASSERT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.out, ManPage());
    if (!std::filesystem::exists("/usr/bin/groff")) GTEST_SKIP() << "groff is not installed";
    const std::string file = MakeTempFolder() + "/bellybash.6";
    std::ofstream(file) << printed.out;
    const ProgramResult rendered = RunProgram("/usr/bin/groff", {"-man", "-ww", "-z", "-Tutf8", file});
    EXPECT_EQ(rendered.exitCode, 0);
    EXPECT_EQ(rendered.err, "");
}
