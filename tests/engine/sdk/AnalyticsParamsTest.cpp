/*
 * Checks the ordered key and value list that carries event parameters: insertion order,
 * replacement in place, typed reads and equality. Add can be chained, so a test builds its list in
 * one expression and reads it back through Keys, IntValue, StringValue and Find. A value is held
 * as a number or as text, and a read of the other kind gives nullopt instead of converting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/AnalyticsParams.h"

namespace engine {
namespace {

TEST(AnalyticsParamsTest, KeepsTheOrderParametersWereAdded) {
    AnalyticsParams params;
    params.Add("missionType", "level").Add("missionID", 12).Add("missionStartedType", "retry");
    EXPECT_EQ(params.Keys(), (std::vector<std::string>{"missionType", "missionID", "missionStartedType"}));
    // Not alphabetical, not hashed: a key that sorts first but came last stays last.
    params.Add("adReady", 1);
    EXPECT_EQ(params.Keys().back(), "adReady");
}

TEST(AnalyticsParamsTest, AddingAKeyAgainReplacesItsValueWhereItStands) {
    AnalyticsParams params;
    // The third Add finds location in slot 0 and overwrites it there, so the size stays 2 and
    // location still precedes adReady.
    params.Add("location", "healthButton_MainMenu").Add("adReady", 0).Add("location", "strengthButton_MainMenu");
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params.Keys(), (std::vector<std::string>{"location", "adReady"}));
    EXPECT_EQ(params.StringValue("location"), "strengthButton_MainMenu");
    // The kind may change too.
    params.Add("adReady", "yes");
    EXPECT_EQ(params.IntValue("adReady"), std::nullopt);
    EXPECT_EQ(params.StringValue("adReady"), "yes");
}

TEST(AnalyticsParamsTest, TypedReadsGiveNothingForAbsentKeysOrTheOtherKind) {
    AnalyticsParams params;
    params.Add("level", 3).Add("type", "button: health");
    EXPECT_EQ(params.IntValue("level"), 3);
    EXPECT_EQ(params.StringValue("type"), "button: health");
    // The key exists but holds the number 3, which is not turned into the text "3".
    EXPECT_EQ(params.StringValue("level"), std::nullopt);
    EXPECT_EQ(params.IntValue("type"), std::nullopt);
    EXPECT_EQ(params.IntValue("missing"), std::nullopt);
    EXPECT_EQ(params.Find("missing"), nullptr);
    // Keys are case-sensitive literals.
    EXPECT_EQ(params.IntValue("Level"), std::nullopt);
}

TEST(AnalyticsParamsTest, EqualityDependsOnOrder) {
    // All three hold the same pairs; b swaps their order, c repeats it.
    AnalyticsParams a;
    a.Add("x", 1).Add("y", "2");
    AnalyticsParams b;
    b.Add("y", "2").Add("x", 1);
    AnalyticsParams c;
    c.Add("x", 1).Add("y", "2");
    EXPECT_EQ(a, c);
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace engine
