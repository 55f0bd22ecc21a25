// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>

#include "StoreTestFiles.h"
#include "engine/store/PlayerSettings.h"

namespace engine {
namespace {

TEST(PlayerSettingsFile, WrittenSettingsReadBackTheSame) {
    storetest::TempFolder folder;
    // The test does not make these nested folders itself, yet the write below must succeed.
    const std::filesystem::path file = SettingsFileIn(folder.path() / "config" / "bellybash");
    PlayerSettings settings;
    settings.soundVolume = 30;
    settings.musicVolume = 0;
    settings.fullscreen = true;
    // A negative position is valid and must survive the round trip.
    settings.window = SavedWindowPlace{-20, 40, 540, 960};
    settings.language = "es";
    std::string error, problem;
    ASSERT_TRUE(WriteSettingsFile(file, settings, &error)) << error;
    EXPECT_EQ(ReadSettingsFile(file, &problem), settings);
    EXPECT_TRUE(problem.empty()) << problem;
    // No .new file may remain beside the settings after a successful write.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));

    // A missing file gives the defaults without a message, unlike a damaged one.
    EXPECT_EQ(ReadSettingsFile(folder.path() / "missing.ini", &problem), PlayerSettings{});
    EXPECT_TRUE(problem.empty()) << "a first start has no file yet";
}

TEST(PlayerSettingsFile, ADamagedFileGivesTheDefaultsAndOneLine) {
    struct Case {
        const char* text;
        const char* line;  // the line the message names, or empty when the text is fine
    };
    for (const Case& c :
         {Case{"# comment\n\nsound_volume = 40\nfuture_key = anything\n", ""},
          Case{"sound_volume = 40\nmusic_volume = 101\n", "line 2"}, Case{"sound_volume = loud\n", "line 1"},
          Case{"fullscreen = 2\n", "line 1"}, Case{"just words\n", "line 1"}, Case{"window = 1 2 3\n", "line 1"},
          Case{"window = 0 0 50 960\n", "line 1"}, Case{"window = 0 0 540 960 7\n", "line 1"},
          Case{"language = C\n", "line 1"}, Case{"\x01\xff\xfe\n", "line 1"}}) {
        std::string problem;
        const PlayerSettings s = ParseSettingsText(c.text, "settings.ini", &problem);
        if (*c.line == '\0') {
            EXPECT_TRUE(problem.empty()) << problem;
            EXPECT_EQ(s.soundVolume, 40);
            continue;
        }
        EXPECT_EQ(s, PlayerSettings{}) << c.text;
        EXPECT_NE(problem.find(std::string("settings.ini is damaged at ") + c.line), std::string::npos) << problem;
        EXPECT_NE(problem.find("using the default settings"), std::string::npos);
    }
}

TEST(PlayerSettingsFile, AFileFarTooBigOrNoFileIsNotRead) {
    storetest::TempFolder folder;
    const std::filesystem::path big = folder.path() / "big.ini";
    // One byte over the limit and made of comment characters, so size is the reason to refuse it.
    // The temporary stream closes at the end of this statement, before the file is read.
    std::ofstream(big) << std::string(kMaxSettingsFileBytes + 1, '#');
    std::string problem;
    EXPECT_EQ(ReadSettingsFile(big, &problem), PlayerSettings{});
    EXPECT_NE(problem.find("not a small regular file"), std::string::npos) << problem;
    // Cleared so that the folder check cannot pass on the earlier message.
    problem.clear();
    EXPECT_EQ(ReadSettingsFile(folder.path(), &problem), PlayerSettings{});
    EXPECT_FALSE(problem.empty()) << "a folder in the file's place";
}

}  // namespace
}  // namespace engine
