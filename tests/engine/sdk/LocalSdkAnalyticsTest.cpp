#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SdkTestFolder.h"
#include "engine/log/Log.h"
#include "engine/sdk/LocalSdk.h"

namespace engine {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

LocalSdkSettings Headless() {
    LocalSdkSettings settings;
    settings.headless = true;
    return settings;
}

TEST(LocalSdkAnalyticsTest, EachEventIsOneLineInOrderWrittenAtOnce) {
    sdktest::TempFolder folder;
    const auto file = folder.path() / "analytics.jsonl";
    LocalSdk sdk(Headless(), folder.path());
    sdk.LogEvent("missionStarted",
                 AnalyticsParams().Add("missionType", "level").Add("missionID", 1).Add("missionStartedType", "new"));
    // Flushed per line: readable before the SDK goes away.
    EXPECT_EQ(ReadLines(file).size(), 1u);
    sdk.LogEvent("ui_Interaction", AnalyticsParams().Add("button_name", "skin_menu"));
    sdk.ShowInterstitial("LevelComplete");  // ads are not analytics
    sdk.LogEvent("missionCompleted",
                 AnalyticsParams().Add("missionType", "level").Add("missionID", 1).Add("missionStartedType", "new"));

    EXPECT_EQ(
        ReadLines(file),
        (std::vector<std::string>{
            R"({"type":"analytics","name":"missionStarted","params":{"missionType":"level","missionID":1,"missionStartedType":"new"}})",
            R"({"type":"analytics","name":"ui_Interaction","params":{"button_name":"skin_menu"}})",
            R"({"type":"analytics","name":"missionCompleted","params":{"missionType":"level","missionID":1,"missionStartedType":"new"}})",
        }));
    EXPECT_EQ(sdk.analyticsEvents().size(), 3u);
}

TEST(LocalSdkAnalyticsTest, ALaterRunAppendsToTheSameFile) {
    sdktest::TempFolder folder;
    {
        LocalSdk first(Headless(), folder.path());
        first.LogEvent("missionStarted", AnalyticsParams().Add("missionID", 1));
    }
    LocalSdk second(Headless(), folder.path());
    second.LogEvent("missionFailed", AnalyticsParams().Add("missionID", 1));
    const auto lines = ReadLines(folder.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("missionStarted"), std::string::npos);
    EXPECT_NE(lines[1].find("missionFailed"), std::string::npos);
}

TEST(LocalSdkAnalyticsTest, AnEventWithANewlineStaysOnOneLine) {
    sdktest::TempFolder folder;
    LocalSdk sdk(Headless(), folder.path());
    sdk.LogEvent("skinUnlocked", AnalyticsParams().Add("sub", "two\nlines \"quoted\""));
    const auto lines = ReadLines(folder.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], R"({"type":"analytics","name":"skinUnlocked","params":{"sub":"two\nlines \"quoted\""}})");
}

TEST(LocalSdkAnalyticsTest, AnUnwritableFileWarnsOnceAndAnalyticsGoOnInMemory) {
    sdktest::TempFolder folder;
    // A folder where the file should be: it cannot be opened for appending.
    std::filesystem::create_directory(folder.path() / "analytics.jsonl");
    LogCapture log;
    LocalSdk sdk(Headless(), folder.path());
    for (int i = 1; i <= 3; ++i) sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", i));
    EXPECT_EQ(log.Count("analytics are kept in memory only"), 1);
    EXPECT_FALSE(sdk.analyticsFile().usable());
    ASSERT_EQ(sdk.analyticsEvents().size(), 3u);
    EXPECT_EQ(sdk.analyticsEvents()[2].params.IntValue("missionID"), 3);
}

TEST(LocalSdkAnalyticsTest, NoDataFolderMeansMemoryOnlyWithoutWarnings) {
    LogCapture log;
    LocalSdk sdk(Headless(), {});
    sdk.LogEvent("rvWatched", AnalyticsParams().Add("location", "x").Add("lastMissionID", 2));
    EXPECT_EQ(sdk.analyticsEvents().size(), 1u);
    EXPECT_EQ(log.Count("Analytics file"), 0);
}

}  // namespace
}  // namespace engine
