#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/RunProgram.h"

namespace {

// Enter for the start button, then Space held through the run with a short steer each way, and
// released and pressed again every 1.5 s: each new press taps the timing bar once the fight is on.
std::string KeyboardPlay() {
    std::string s = "# the keyboard plays level 1\n";
    auto line = [&](int frame, const char* key, const char* direction) {
        s += std::to_string(frame) + " key " + key + " " + direction + "\n";
    };
    for (int frame : {30, 80, 130, 180}) {
        line(frame, "Enter", "down");
        line(frame + 1, "Enter", "up");
    }
    line(220, "Space", "down");
    line(400, "Right", "down");
    line(430, "Right", "up");
    line(600, "Left", "down");
    line(630, "Left", "up");
    for (int frame = 700; frame < 9000; frame += 90) {
        line(frame, "Space", "up");
        line(frame + 1, "Space", "down");
    }
    return s;
}

}  // namespace

TEST(KeyboardPlay, KeyEventsPlayALevelToItsEnd) {
    const std::string dir = MakeTempFolder();
    const std::string script = dir + "/keys.txt";
    std::ofstream(script) << KeyboardPlay();
    const ProgramResult r = RunProgram(BELLYBASH_BINARY, {"--headless", "--scene", "2", "--frames", "9000", "--input",
                                                          script, "--print-events", "--data-dir", dir + "/save"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("\"name\":\"missionStarted\""), std::string::npos) << r.out;
    const bool ended = r.out.find("\"name\":\"missionCompleted\"") != std::string::npos ||
                       r.out.find("\"name\":\"missionFailed\"") != std::string::npos;
    EXPECT_TRUE(ended) << "the level reached its end screen:\n" << r.out;
}
