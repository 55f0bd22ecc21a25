/*
 * Covers the runner on a pole: the angle arithmetic on its own, the tilt limit applied to the
 * model while a finger is held, and the turn back to upright on leaving. The tilt is set directly
 * on the model, so each case starts from a known angle and needs no drag to reach it.
 */
#include <gtest/gtest.h>

#include "tests/game/run/RunnerTestScene.h"

namespace {

struct AngleCase {
    float angle, min, max, expected;
};

class RunnerClampAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(RunnerClampAngleTest, WrapsThenClampsToTheNearerBound) {
    const AngleCase c = GetParam();
    EXPECT_FLOAT_EQ(Walking_Player::ClampAngle(c.angle, c.min, c.max), c.expected);
}

// For 200 with bounds of -45 and 45, the way round the circle is 115 degrees to -45 and 155 to 45,
// so -45 wins. A plain clamp of 200 would have given 45.
INSTANTIATE_TEST_SUITE_P(Angles, RunnerClampAngleTest,
                         ::testing::Values(AngleCase{350.0f, -45.0f, 45.0f, -10.0f},  // reads as -10 and stays
                                           AngleCase{100.0f, -45.0f, 45.0f, 45.0f},   // snaps to the nearer bound
                                           AngleCase{200.0f, -45.0f, 45.0f, -45.0f},  // nearer to -45 around the circle
                                           AngleCase{30.0f, -45.0f, 45.0f, 30.0f},    // inside already
                                           AngleCase{180.0f, -90.0f, 90.0f, 90.0f},   // a tie goes to the maximum
                                           AngleCase{-340.0f, 10.0f, 30.0f, 20.0f},   // shifted up by 360
                                           AngleCase{5.0f, 10.0f, 80.0f, 10.0f},      // below a positive range
                                           AngleCase{350.0f, 10.0f, 80.0f, 10.0f},    // nearer to 10 across 0
                                           AngleCase{-60.0f, -90.0f, -10.0f, -60.0f},  // inside a negative range
                                           AngleCase{5.0f, -90.0f, -10.0f, -10.0f}));  // plain clamp otherwise

struct TiltCase {
    float startDegrees;
    float expectedReading;  // the model's world z angle, read back in [0, 360)
};

class RunnerPoleTiltTest : public ::testing::TestWithParam<TiltCase> {};

TEST_P(RunnerPoleTiltTest, AHeldFingerKeepsTheModelWithin45Degrees) {
    const TiltCase c = GetParam();
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    scene.runner->PoleMethod(15.0f);
    scene.world->Press(270.0f, 480.0f);
    scene.world->Step(6);  // the hold delay
    // Set only after the hold delay has run out, so the single step that follows is the one that
    // limits it. The finger has not moved, so no drag adds to the angle. A start of 250 reads as
    // -110, is limited to -45 and comes back as 315.
    scene.model->transform.SetLocalEulerAngles({0.0f, 0.0f, c.startDegrees});
    scene.world->Step(1);
    EXPECT_NEAR(scene.model->transform.eulerAngles().z, c.expectedReading, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Tilts, RunnerPoleTiltTest,
                         ::testing::Values(TiltCase{350.0f, 350.0f}, TiltCase{100.0f, 45.0f}, TiltCase{20.0f, 20.0f},
                                           TiltCase{250.0f, 315.0f}));

TEST(RunnerPoleTest, ExitPoleTurnsTheModelBackOnlyFromAPole) {
    auto scene = RunnerTestScene::Build();
    scene.model->transform.SetLocalEulerAngles({0.0f, 0.0f, 30.0f});
    scene.runner->ExitPole();
    scene.world->StepSeconds(0.6f);
    EXPECT_NEAR(scene.model->transform.localEulerAngles().z, 30.0f, 1e-3f) << "no pole, nothing to leave";

    scene.runner->PoleMethod(15.0f);
    EXPECT_TRUE(scene.animator->GetTrigger("pole"));
    // Called with no step after PoleMethod, so the model still has its 30 degrees of tilt to lose.
    scene.runner->ExitPole();
    EXPECT_FALSE(scene.runner->isPole);
    EXPECT_TRUE(scene.animator->GetTrigger("polexit"));
    scene.world->StepSeconds(0.6f);
    const float z = scene.model->transform.localEulerAngles().z;
    // An upright model may read just above 0 or just below 360 after rounding, so both ends of the
    // range count.
    EXPECT_TRUE(z < 1e-2f || z > 360.0f - 1e-2f) << z;
}

}  // namespace
