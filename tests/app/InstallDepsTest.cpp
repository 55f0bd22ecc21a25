// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// Found by way of the compiled-in content folder: the folder next to it must be named scripts and
// hold the script.
const fs::path kScript = fs::path(BELLYBASH_CONTENT_DIR) / ".." / "scripts" / "install-deps.sh";

// The temporary stream closes at the end of its statement, so the body is on disk before the file
// is made executable and run.
void WriteTool(const fs::path& dir, const std::string& name, const std::string& body) {
    const fs::path file = dir / name;
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(file, fs::perms::owner_all);
}

// A PATH of stand-ins: a user (uid 1000) for whom dpkg reports every package missing, with the
// given sudo (or none). The script runs with stdin off a terminal, as in CI or from a launcher.
ProgramResult RunAsUser(const std::string& sudoBody, const std::vector<std::string>& env = {}) {
    const fs::path bin = MakeTempFolder();
    WriteTool(bin, "id", "echo 1000");
    WriteTool(bin, "dpkg-query", "exit 1");
    // Leaves a mark on stderr when it is run, which the tests look for to tell whether an install
    // was tried.
    WriteTool(bin, "apt-get", "echo apt-get ran >&2; exit 1");
    // PATH holds nothing but this folder, so a tool the script calls by bare name must be put
    // here. The real grep is linked in, as its answers matter.
    fs::create_symlink("/bin/grep", bin / "grep");
    if (!sudoBody.empty()) WriteTool(bin, "sudo", sudoBody);
    std::vector<std::string> args{"PATH=" + bin.string()};
    args.insert(args.end(), env.begin(), env.end());
    for (const char* a : {"/bin/bash", "-c", "exec /bin/bash \"$0\" < /dev/null"}) args.emplace_back(a);
    args.push_back(kScript.string());
    return RunProgram("/usr/bin/env", args);
}

struct NoRootCase {
    const char* name;
    const char* sudo;  // the stand-in's body, or empty for no sudo at all
    const char* why;
};

class InstallDepsWithoutRoot : public ::testing::TestWithParam<NoRootCase> {};

TEST_P(InstallDepsWithoutRoot, SaysWhatToRunInsteadOfFailingInsideSudo) {
    const ProgramResult r = RunAsUser(GetParam().sudo);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(GetParam().why), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("as root:\n    apt-get install --no-install-recommends build-essential"), std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("NO_DEPS=1"), std::string::npos) << "says how to go on without: " << r.err;
    EXPECT_EQ(r.err.find("apt-get ran"), std::string::npos) << "nothing is tried that cannot work";
}

INSTANTIATE_TEST_SUITE_P(Users, InstallDepsWithoutRoot,
                         ::testing::Values(NoRootCase{"NoSudo", "", "not root and sudo is not installed"},
                                           NoRootCase{"SudoWantsAPassword", "[ \"$1\" = -n ] && exit 1; exec \"$@\"",
                                                      "sudo needs a password that cannot be asked without a terminal"}),
                         [](const auto& c) { return std::string(c.param.name); });

// The same machine without sudo makes the NoSudo case exit with 1; here the variable alone turns
// that into success.
TEST(InstallDeps, NoDepsInstallsNothing) {
    const ProgramResult r = RunAsUser("", {"NO_DEPS=1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("installing nothing"), std::string::npos) << r.out;
}

}  // namespace
