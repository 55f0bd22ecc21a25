/*
 * Checks the runner's body arithmetic as plain static functions, with no scene or frames.
 * ShapeWeight is body / stored * scale with a cap for the boy, and the jiggle functions give the
 * value from which a wobble starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/run/RunnerBody.h"

namespace {

TEST(RunnerBodyMath, TheShapeWeightScalesTheBodyByTheStoredHealth) {
    struct Case {
        const char* name;
        float body, stored, scale;
        bool boy;
        float expected;
    };
    // For example 50 / 100 * 80 = 40, and 300 / 150 * 120 = 240 without the cap. Stored health of
    // zero or less gives 0, which avoids the division.
    const std::vector<Case> cases = {
        {"half a body", 50.0f, 100.0f, 80.0f, false, 40.0f},
        {"a full body reaches the scale", 150.0f, 150.0f, 120.0f, false, 120.0f},
        {"more than a full body goes past it", 300.0f, 150.0f, 120.0f, false, 240.0f},
        {"the boy is capped", 300.0f, 150.0f, 120.0f, true, RunnerBody::boyBlendCap},
        {"no stored health: flat", 50.0f, 0.0f, 80.0f, false, 0.0f},
        {"negative stored health: flat", 50.0f, -5.0f, 80.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(RunnerBody::ShapeWeight(c.body, c.stored, c.scale, c.boy), c.expected);
    }
}

TEST(RunnerBodyMath, OnlyTheBoysScaleIsCapped) {
    EXPECT_FLOAT_EQ(RunnerBody::ShapeScale(150.0f, false), 150.0f);
    EXPECT_FLOAT_EQ(RunnerBody::ShapeScale(150.0f, true), RunnerBody::boyBlendCap);
    EXPECT_FLOAT_EQ(RunnerBody::ShapeScale(60.0f, true), 60.0f);
}

// Growing starts below the given value and shrinking above it: 80 - 20 = 60 at 150 but 80 - 60 =
// 20 at 200, and 80 + 20 = 100 at 199 but 80 + 30 = 110 at 250.
TEST(RunnerBodyMath, BigBodiesJiggleWider) {
    EXPECT_FLOAT_EQ(RunnerBody::GrowJiggleStart(80.0f, 150.0f), 60.0f);
    EXPECT_FLOAT_EQ(RunnerBody::GrowJiggleStart(80.0f, 200.0f), 20.0f);
    EXPECT_FLOAT_EQ(RunnerBody::ShrinkJiggleStart(80.0f, 199.0f), 100.0f);
    EXPECT_FLOAT_EQ(RunnerBody::ShrinkJiggleStart(80.0f, 250.0f), 110.0f);
}

}  // namespace
