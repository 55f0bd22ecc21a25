// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/log/Log.h"
#include "engine/platform/SdlUrlOpener.h"
#include "tests/support/FileText.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// An xdg-open of the test's own on PATH: it writes its arguments to a file and chatters on stdout,
// as a browser started from it might.
class FakeXdgOpen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("bellybash-xdg-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        const fs::path tool = dir_ / "xdg-open";
        std::ofstream(tool) << "#!/bin/sh\necho 'browser noise'\nprintf '%s|' \"$#\" \"$@\" > '" << record().string()
                            << ".part'\nmv '" << record().string() << ".part' '" << record().string() << "'\n";
        fs::permissions(tool, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", (dir_.string() + ":" + oldPath_).c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", oldPath_.c_str(), 1);
        fs::remove_all(dir_);
    }
    fs::path record() const { return dir_ / "opened.txt"; }
    // What the opener was handed, once it ran (it runs in the background).
    std::string Opened() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(record()) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return FileText(record());
    }

    fs::path dir_;
    std::string oldPath_;
};

TEST_F(FakeXdgOpen, HandsTheAddressOnAsOneArgumentAndKeepsStdoutClean) {
    const fs::path out = dir_ / "stdout.txt";
    const int saved = dup(STDOUT_FILENO);
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, STDOUT_FILENO);
    const std::string url = "file:///usr/share/games/bellybash/pages/a;$(id)%20b.html";
    const bool opened = SdlUrlOpener().Open(url);
    const std::string handed = Opened();
    dup2(saved, STDOUT_FILENO);
    close(saved);
    close(file);
    EXPECT_TRUE(opened);
    EXPECT_EQ(handed, "1|" + url + "|");
    EXPECT_EQ(FileText(out), "") << "the opener's output never reaches the game's stdout";
}

TEST_F(FakeXdgOpen, RefusesWhatIsNotAPageWithoutStartingAnything) {
    LogCapture log;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "-h", "sh -c 'reboot'"})
        EXPECT_FALSE(SdlUrlOpener().Open(url)) << url;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(record()));
    EXPECT_EQ(log.Count("only web pages and the game's own pages are opened"), 4);
}

}  // namespace
}  // namespace engine
