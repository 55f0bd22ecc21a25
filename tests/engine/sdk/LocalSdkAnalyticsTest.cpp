#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SdkTestFolder.h"
#include "engine/log/Log.h"
#include "engine/sdk/LocalSdk.h"

namespace engine {
namespace {

// Returns the lines without their newline characters. A file that cannot be opened gives an empty
// list, so a missing file shows up as a wrong size.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    // Binary mode keeps a carriage return in the line if one was written, so the exact comparisons
    // would notice it.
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
        // The inner block destroys this SDK before the second one opens the file. If opening
        // truncated the file, only the missionFailed line would remain.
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
    // The value holds a real newline character, which would split the record in two if it were
    // written as is.
    sdk.LogEvent("skinUnlocked", AnalyticsParams().Add("sub", "two\nlines \"quoted\""));
    const auto lines = ReadLines(folder.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // In the raw string, \n is a backslash followed by the letter n, which is what the file must
    // contain.
    EXPECT_EQ(lines[0], R"({"type":"analytics","name":"skinUnlocked","params":{"sub":"two\nlines \"quoted\""}})");
}

TEST(LocalSdkAnalyticsTest, AnUnwritableFileWarnsOnceAndAnalyticsGoOnInMemory) {
    sdktest::TempFolder folder;
    // A folder where the file should be: it cannot be opened for appending.
    std::filesystem::create_directory(folder.path() / "analytics.jsonl");
    LogCapture log;
    LocalSdk sdk(Headless(), folder.path());
    for (int i = 1; i <= 3; ++i) sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", i));
    EXPECT_EQ(log.Count("analytics are kept in memory"), 1);
    EXPECT_FALSE(sdk.analyticsFile().usable());
    ASSERT_EQ(sdk.analyticsEvents().size(), 3u);
    EXPECT_EQ(sdk.analyticsEvents()[2].params.IntValue("missionID"), 3);
}

// Writing fails for a while (a full disk, here /dev/full in the file's place), then works again:
// the file is reopened and gets every line, in order, from the first one that failed.
TEST(LocalSdkAnalyticsTest, AFileThatFailsIsReopenedAndGetsTheLinesThatWaited) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> breakFile;
    };
    const Case cases[] = {
        {"writes fail", [](const auto& file) { std::filesystem::create_symlink("/dev/full", file); }},
        {"opening fails", [](const auto& file) { std::filesystem::create_directory(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdktest::TempFolder folder;
        const auto file = folder.path() / "analytics.jsonl";
        c.breakFile(file);
        LogCapture log;
        LocalSdk sdk(Headless(), folder.path());
        for (int id = 1; id <= 3; ++id) sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", id));
        EXPECT_FALSE(sdk.analyticsFile().usable());
        EXPECT_EQ(sdk.analyticsFile().waitingLines(), 3u);
        EXPECT_EQ(log.Count("analytics are kept in memory"), 1) << "one warning for the whole run of failures";

        std::filesystem::remove(file);
        // The torn end of a line from before: ours start on a line of their own.
        std::ofstream(file, std::ios::binary) << R"({"type":"analytics","name":"cut sh)";
        sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", 4));
        EXPECT_TRUE(sdk.analyticsFile().usable());
        EXPECT_EQ(log.Count("is written again"), 1);
        const std::vector<std::string> lines = ReadLines(file);
        ASSERT_EQ(lines.size(), 5u);
        for (std::size_t i = 1; i < lines.size(); ++i)
            EXPECT_NE(lines[i].find("\"missionID\":" + std::to_string(i) + "}"), std::string::npos) << lines[i];
    }
}

TEST(LocalSdkAnalyticsTest, LinesWaitingForTheFileAreBoundedOldestDroppedFirst) {
    sdktest::TempFolder folder;
    const auto file = folder.path() / "analytics.jsonl";
    std::filesystem::create_directory(file);
    LogCapture log;
    LocalSdk sdk(Headless(), folder.path());
    const int sent = static_cast<int>(AnalyticsFile::kMaxWaitingLines) + 10;
    for (int id = 1; id <= sent; ++id) sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", id));
    EXPECT_EQ(sdk.analyticsFile().waitingLines(), AnalyticsFile::kMaxWaitingLines);

    std::filesystem::remove(file);
    sdk.LogEvent("missionStarted", AnalyticsParams().Add("missionID", sent + 1));
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), AnalyticsFile::kMaxWaitingLines);
    EXPECT_NE(lines.front().find("\"missionID\":12}"), std::string::npos) << lines.front();
    EXPECT_TRUE(log.Contains("11 older line(s) could not wait and were dropped"));
}

TEST(LocalSdkAnalyticsTest, NoDataFolderMeansMemoryOnlyWithoutWarnings) {
    LogCapture log;
    // Without a folder there is no file to fail on, so staying in memory is normal here and must
    // not be logged as a problem.
    LocalSdk sdk(Headless(), {});
    sdk.LogEvent("rvWatched", AnalyticsParams().Add("location", "x").Add("lastMissionID", 2));
    EXPECT_EQ(sdk.analyticsEvents().size(), 1u);
    EXPECT_EQ(log.Count("Analytics file"), 0);
}

}  // namespace
}  // namespace engine
