/*
 * Checks how an SDK event becomes a single line of JSON, and how a printer writes such lines to a
 * stream. Expected lines are compared byte for byte, so key order and the absence of spaces are
 * part of what is fixed here. Escaped output is also read back with nlohmann::json, which shows
 * that it is valid JSON and not just the expected text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/sdk/SdkEventPrinter.h"
#include "engine/sdk/SdkJson.h"

namespace engine {
namespace {

// The final false fills the result field, which does not appear in the output of an analytics
// event.
SdkEvent Analytics(std::string name, AnalyticsParams params) {
    return {SdkEventKind::Analytics, std::move(name), std::move(params), false};
}

// The label names the test, the event goes in, and expected is the exact line that must come out.
struct JsonCase {
    const char* label;
    SdkEvent event;
    const char* expected;
};

class SdkJsonFormatTest : public ::testing::TestWithParam<JsonCase> {};

TEST_P(SdkJsonFormatTest, FormatsOneLine) { EXPECT_EQ(SdkJson(GetParam().event), GetParam().expected); }

// Parameters must come out in the order they were added: GenderType stays ahead of ItemType and
// sub, where sorting would move indexNumber. Integers are written without quotes. An interstitial
// carries a result field too, but the line leaves it out; a rewarded line writes it as true or
// false.
INSTANTIATE_TEST_SUITE_P(
    Events, SdkJsonFormatTest,
    ::testing::Values(
        JsonCase{
            "MissionStartedKeepsParameterOrder",
            Analytics(
                "missionStarted",
                AnalyticsParams().Add("missionType", "level").Add("missionID", 1).Add("missionStartedType", "new")),
            R"({"type":"analytics","name":"missionStarted","params":{"missionType":"level","missionID":1,"missionStartedType":"new"}})"},
        JsonCase{
            "SkinUnlockedKeepsItsFiveKeysInOrder",
            Analytics("skinUnlocked", AnalyticsParams()
                                          .Add("GenderType", "Girl")
                                          .Add("ItemType", "dress")
                                          .Add("sub", "star")
                                          .Add("indexNumber", 13)
                                          .Add("purchaseType", "RV")),
            R"({"type":"analytics","name":"skinUnlocked","params":{"GenderType":"Girl","ItemType":"dress","sub":"star","indexNumber":13,"purchaseType":"RV"}})"},
        JsonCase{"NegativeIntsStayNumbers", Analytics("powerUpClick", AnalyticsParams().Add("level", -2)),
                 R"({"type":"analytics","name":"powerUpClick","params":{"level":-2}})"},
        JsonCase{"NoParametersIsAnEmptyObject", Analytics("ui_Interaction", {}),
                 R"({"type":"analytics","name":"ui_Interaction","params":{}})"},
        JsonCase{"Interstitial", SdkEvent{SdkEventKind::Interstitial, "LevelComplete", {}, false},
                 R"({"type":"ad","kind":"interstitial","location":"LevelComplete"})"},
        JsonCase{"RewardedWatched", SdkEvent{SdkEventKind::Rewarded, "healthButton_MainMenu", {}, true},
                 R"({"type":"ad","kind":"rewarded","location":"healthButton_MainMenu","result":true})"},
        JsonCase{"RewardedNotWatched", SdkEvent{SdkEventKind::Rewarded, "Girl_dressUnlock", {}, false},
                 R"({"type":"ad","kind":"rewarded","location":"Girl_dressUnlock","result":false})"}),
    [](const auto& test) { return std::string(test.param.label); });

TEST(SdkJsonEscapingTest, QuotesBackslashesAndControlCharactersAreEscapedOnOneLine) {
    const SdkEvent event = Analytics("say \"hi\"\n", AnalyticsParams().Add("path\\key", "line1\nline2\t\"end\"\x01"));
    const std::string line = SdkJson(event);
    // A raw line break would split one event in two for a reader that takes one event per line.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    EXPECT_EQ(line,
              R"({"type":"analytics","name":"say \"hi\"\n","params":{"path\\key":"line1\nline2\t\"end\"\u0001"}})");
    // And it reads back to the same text.
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["name"], "say \"hi\"\n");
    EXPECT_EQ(parsed["params"]["path\\key"], "line1\nline2\t\"end\"\x01");
}

TEST(SdkJsonEscapingTest, Utf8PassesThroughAndBrokenBytesBecomeReplacementCharacters) {
    EXPECT_EQ(SdkJson(SdkEvent{SdkEventKind::Interstitial, "Caf\xc3\xa9", {}, false}),
              "{\"type\":\"ad\",\"kind\":\"interstitial\",\"location\":\"Caf\xc3\xa9\"}");
    // A byte that is not UTF-8 must not throw out of the formatter.
    const std::string line = SdkJson(Analytics("bad\xff", AnalyticsParams().Add("k", "\xc3")));
    // Both inputs are broken UTF-8: FF cannot occur in it, and C3 needs a second byte that is not
    // there. The line must still parse.
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    // EF BF BD is U+FFFD, the replacement character, in UTF-8; it takes the place of the FF byte.
    EXPECT_NE(line.find("bad\xef\xbf\xbd"), std::string::npos);
}

// The result includes the surrounding quotes, and the line break becomes a backslash and an n, so
// the text stays on one log line.
TEST(SdkJsonEscapingTest, StringLiteralForLogs) { EXPECT_EQ(SdkJsonString("a \"b\"\nc"), R"("a \"b\"\nc")"); }

TEST(SdkEventPrinterTest, WritesOneLinePerEventInOrder) {
    std::ostringstream out;
    const SdkEventPrinter print(out);
    print(SdkEvent{SdkEventKind::Interstitial, "LevelFailed", {}, false});
    print(Analytics("rvWatched", AnalyticsParams().Add("location", "x").Add("lastMissionID", 4)));
    // The last line ends with a line break too, so further events can be appended directly.
    EXPECT_EQ(out.str(),
              "{\"type\":\"ad\",\"kind\":\"interstitial\",\"location\":\"LevelFailed\"}\n"
              "{\"type\":\"analytics\",\"name\":\"rvWatched\",\"params\":{\"location\":\"x\",\"lastMissionID\":4}}\n");
}

}  // namespace
}  // namespace engine
