// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

// Each call starts a new game in a new folder, so no progress carries over from one run to the
// next. Events and the final scene both arrive on stdout.
ProgramResult Play(const std::string& script, int frames) {
    const std::string dir = MakeTempFolder();
    std::ofstream(dir + "/pad.txt") << script;
    return RunProgram(BELLYBASH_BINARY,
                      {"--headless", "--scene", "2", "--frames", std::to_string(frames), "--input", dir + "/pad.txt",
                       "--print-events", "--dump-scene", "--data-dir", dir + "/save"});
}

// Matches the dump's text literally, so name, tag and active must stand side by side in this
// order. An object with another tag counts as not shown.
bool Shown(const std::string& dump, const std::string& name) {
    return dump.find("\"name\":\"" + name + "\",\"tag\":\"Untagged\",\"active\":true") != std::string::npos;
}

}  // namespace

// A presses the start button, the right trigger is held through the run with the stick pushed
// each way, and let go and pulled again every 1.5 s: each pull taps the timing bar in the fight.
TEST(PadPlay, ControllerEventsPlayALevelToItsEnd) {
    std::string s = "30 pad a down\n31 pad a up\n";
    s += "220 pad righttrigger 1\n400 pad leftx 0.8\n430 pad leftx 0\n600 pad leftx -1\n630 pad leftx 0\n";
    // The trigger is released for one frame in every 90: off at 700 and on at 701, then 790 and
    // 791, up to 8980 and 8981, just inside the 9000 frames.
    for (int frame = 700; frame < 9000; frame += 90)
        s += std::to_string(frame) + " pad righttrigger 0\n" + std::to_string(frame + 1) + " pad righttrigger 1\n";
    const ProgramResult r = Play(s, 9000);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"name\":\"missionStarted\""), std::string::npos) << r.out;
    const bool ended = r.out.find("\"name\":\"missionCompleted\"") != std::string::npos ||
                       r.out.find("\"name\":\"missionFailed\"") != std::string::npos;
    EXPECT_TRUE(ended) << "the level reached its end screen:\n" << r.out;
}

TEST(PadPlay, BAndBackCloseTheSettingsPopup) {
    for (const char* close : {"b", "back"}) {
        SCOPED_TRACE(close);
        const std::string open = "20 button OpenSettingsPopUp\n";
        const ProgramResult opened = Play(open, 40);
        ASSERT_EQ(opened.exitCode, 0) << opened.err;
        // Proves that the popup opens and that Shown recognises it; without this, the check for a
        // closed popup could pass on a popup that never appeared.
        EXPECT_TRUE(Shown(opened.out, "groupA") || Shown(opened.out, "groupB"));
        // A second game repeats the opening at frame 20 and adds the button at 30, leaving both
        // dumps to be taken after 40 frames.
        const ProgramResult closed = Play(open + "30 pad " + close + " down\n31 pad " + close + " up\n", 40);
        ASSERT_EQ(closed.exitCode, 0) << closed.err;
        EXPECT_FALSE(Shown(closed.out, "groupA") || Shown(closed.out, "groupB")) << "the popup closed";
    }
}
