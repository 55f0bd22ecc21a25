// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

// A file that cannot be opened gives an empty string rather than an error, so a lost settings file
// shows up as a failed text comparison.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two won levels of progress, the sound switched off, and a settings file beside them.
std::string FolderWithProgress() {
    // `save` is a path inside the temp folder that the first run has to create: an ofstream makes
    // files but not folders, so the mute script can be written only after that run.
    const std::string dir = MakeTempFolder() + "/save";
    const ProgramResult played =
        RunProgram(BELLYBASH_BINARY, {"--headless", "--autoplay", "--levels", "2", "--seed", "1", "--data-dir", dir});
    EXPECT_EQ(played.exitCode, 0) << played.err;
    const std::string mute = dir + "/mute.txt";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // script before the game reads it.
    std::ofstream(mute) << "20 button OpenSettingsPopUp\n30 button SoundSwitch\n";
    EXPECT_EQ(RunProgram(BELLYBASH_BINARY,
                         {"--headless", "--scene", "2", "--frames", "40", "--input", mute, "--data-dir", dir})
                  .exitCode,
              0);
    // Written after both runs, so the reset run is the first to find these settings.
    std::ofstream(dir + "/settings.ini") << "sound_volume = 30\nfullscreen = 1\n";
    return dir;
}

// `script` continues after the two lines that open the settings at frame 20 and press reset at
// frame 30, so its own frames start later. Events and the stored values both come back in `out`.
ProgramResult ResetFrom(const std::string& dir, const std::string& script) {
    std::ofstream(dir + "/reset.txt") << "20 button OpenSettingsPopUp\n30 button ResetProgress\n" << script;
    return RunProgram(BELLYBASH_BINARY, {"--headless", "--scene", "4", "--frames", "200", "--input", dir + "/reset.txt",
                                         "--print-events", "--dump-store", "--data-dir", dir});
}

}  // namespace

TEST(ResetProgress, TheConfirmedResetStartsAgainAtLevelOneAndKeepsTheSettings) {
    const std::string dir = FolderWithProgress();
    const ProgramResult r = ResetFrom(dir, "40 button ConfirmResetProgress\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("{\"type\":\"scene\",\"index\":1,\"frame\":40}"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"type\":\"scene\",\"index\":2,"), std::string::npos) << "level 1's scene";
    // Event lines begin with `{"` as well, so the search runs backwards to the last such line, the
    // dumped store; the +1 skips the newline.
    const std::string store = r.out.substr(r.out.rfind("\n{\"") + 1);
    for (const char* gone : {"\"coins\"", "\"looplevels\"", "\"levelnumber\"", "\"healthlevel\""})
        EXPECT_EQ(store.find(gone), std::string::npos) << gone << " in " << store;
    EXPECT_NE(store.find("\"settingsSound\":0"), std::string::npos) << "the sound switch stays off";
    EXPECT_EQ(Slurp(dir + "/settings.ini"), "sound_volume = 30\nfullscreen = 1\n");
}

// Enter presses nothing on the confirmation (it has no main button), B closes it, and the
// progress stays as it was.
TEST(ResetProgress, NotConfirmingKeepsEverything) {
    const std::string dir = FolderWithProgress();
    // Enter goes down and up before B does, so an Enter that confirmed would already have reset
    // the progress. The press at frame 60 is meant to fail.
    const ProgramResult r = ResetFrom(dir,
                                      "40 key Enter down\n41 key Enter up\n50 pad b down\n51 pad b up\n"
                                      "60 button ConfirmResetProgress\n");
    EXPECT_NE(r.exitCode, 0) << "the confirmation was closed, so its button is gone";
    EXPECT_NE(r.err.find("no active button named 'ConfirmResetProgress'"), std::string::npos) << r.err;
    // A fresh process reads the folder again, so this checks what is on disk.
    const ProgramResult kept = RunProgram(BELLYBASH_BINARY, {"--dump-store", "--data-dir", dir});
    EXPECT_NE(kept.out.find("\"looplevels\":4"), std::string::npos) << kept.out;
}
