/*
 * Checks the arithmetic of FightHealth on plain numbers, with no level booted: the health a blow
 * leaves, and the blend weights that make a body thinner as its bar drops. The boy's weights
 * differ from the girl's by an offset of 35 and a cap.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/fight/FightHealth.h"

namespace {

TEST(FightHealth, ABlowLeavesWhatIsLeftAndNeverGoesBelowEmpty) {
    struct Case {
        float current, damage, expected;
    };
    // The result stops at zero: 10 - 45 gives 0, not -35.
    const std::vector<Case> cases = {
        {100.0f, 30.0f, 70.0f}, {30.0f, 30.0f, 0.0f}, {10.0f, 45.0f, 0.0f}, {0.0f, 5.0f, 0.0f}, {50.0f, 0.0f, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " - " << c.damage);
        EXPECT_FLOAT_EQ(FightHealth::AfterBlow(c.current, c.damage), c.expected);
    }
}

TEST(FightHealth, TheFullLookDropsTheUpgradeExtraAndTheBoysOffset) {
    // The second number comes off the first, 150 - 31 = 119. The boy loses 35 more, giving 84, or
    // 65 from a plain 100.
    EXPECT_FLOAT_EQ(FightHealth::ShapeMaximum(150, 31, false), 119.0f);
    EXPECT_FLOAT_EQ(FightHealth::ShapeMaximum(150, 31, true), 84.0f);
    EXPECT_FLOAT_EQ(FightHealth::ShapeMaximum(100, 0, true), 65.0f);
}

TEST(FightHealth, TheEnemyThinsWithItsBarAndTheBoyIsCapped) {
    // The girl's results fit first times second over third: 100 * 50 / 100 = 50 and 200 * 100 /
    // 100 = 200. The boy's 200 is cut to the cap.
    EXPECT_FLOAT_EQ(FightHealth::EnemyShapeWeight(100.0f, 50.0f, 100, false), 50.0f);
    EXPECT_FLOAT_EQ(FightHealth::EnemyShapeWeight(200.0f, 100.0f, 100, false), 200.0f);
    EXPECT_FLOAT_EQ(FightHealth::EnemyShapeWeight(200.0f, 100.0f, 100, true), FightHealth::boyWeightCap);
}

TEST(FightHealth, TheFightersShapeFollowsTheBarAndWhatTheRunnerBrought) {
    struct Case {
        const char* name;
        FightHealth::FighterShape shape;
        float expected;
    };
    // A third number of 150 over a first of 100 scales the second: 75 * 100 / 150 = 50, and the
    // boy's 150 becomes 100, capped at 70. Without scaling the boy loses 35, so 65 gives 30, while
    // 64 drops straight to 0. In a bonus fight the first number alone counts: 90, or 55 for the
    // boy.
    const std::vector<Case> cases = {
        {"girl within a full body follows the bar", {100.0f, 60.0f, 80.0f, false, false}, 60.0f},
        {"girl above a full body is scaled down", {100.0f, 75.0f, 150.0f, false, false}, 50.0f},
        {"boy above a full body is scaled and capped", {100.0f, 150.0f, 150.0f, true, false}, 70.0f},
        {"boy above a full body below the cap", {100.0f, 90.0f, 150.0f, true, false}, 60.0f},
        {"boy below the fat threshold is flat", {100.0f, 64.0f, 90.0f, true, false}, 0.0f},
        {"boy at the threshold loses the offset", {100.0f, 65.0f, 90.0f, true, false}, 30.0f},
        {"boy far above the threshold is capped", {120.0f, 115.0f, 120.0f, true, false}, 70.0f},
        {"no run display: nothing to scale by", {0.0f, 50.0f, 0.0f, false, false}, 50.0f},
        {"girl bonus fight keeps the full look", {90.0f, 10.0f, 10.0f, false, true}, 90.0f},
        {"boy bonus fight keeps the capped look", {90.0f, 10.0f, 10.0f, true, true}, 55.0f},
        {"boy bonus fight of a big body is capped", {200.0f, 10.0f, 10.0f, true, true}, 70.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(FightHealth::FighterShapeWeight(c.shape), c.expected);
    }
}

}  // namespace
