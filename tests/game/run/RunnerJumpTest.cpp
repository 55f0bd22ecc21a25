#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/run/RunnerTestScene.h"

namespace {

struct JumpCase {
    float display;         // health display when the pad is touched
    float force;           // the jump's upward impulse
    float healthAfter;     // health value right after the jump starts
    float followSpeed;     // along the track while airborne
    bool descends;         // whether a descent phase drops the time scale back to 1
    float descentSeconds;  // game seconds until it does
};

class RunnerBigJumpTest : public ::testing::TestWithParam<JumpCase> {};

TEST_P(RunnerBigJumpTest, ForceCostAndTimeScaleFollowTheHealthDisplay) {
    const JumpCase c = GetParam();
    RunnerTestScene::Options options;
    options.startValue = c.display;
    auto scene = RunnerTestScene::Build(options);
    scene.StartRun();
    scene.world->Press(270.0f, 480.0f);
    scene.world->Step(1);

    scene.runner->JumpMethod(nullptr);
    EXPECT_TRUE(scene.world->log().Contains("Jumping"));
    EXPECT_FLOAT_EQ(scene.runner->JumpForce, c.force);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, c.healthAfter);
    EXPECT_FLOAT_EQ(scene.follower->followSpeed, c.followSpeed);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_TRUE(scene.runner->isJump);
    EXPECT_TRUE(scene.runner->stopmovementcontrol);

    // The impulse comes 0.15 s later, so the body leaves at `force` over its mass.
    scene.world->StepSeconds(0.1f);  // 0.15 s of game time at 1.5
    scene.world->Step(1);
    EXPECT_TRUE(scene.runner->isJump) << "the pad under the feet is not a landing";
    EXPECT_NEAR(scene.body->velocity().y, c.force / scene.body->mass(), 1.0f);
    ASSERT_TRUE(scene.runner->FlameThrow);
    EXPECT_TRUE(scene.runner->FlameThrow->activeSelf());

    // Up to just before the descent (or long after, for a jump without one) the scale holds.
    const float holdGameSeconds = c.descends ? c.descentSeconds - 0.3f : 2.0f;
    scene.world->StepSeconds(holdGameSeconds / 1.5f);
    EXPECT_TRUE(scene.runner->isJump);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    if (c.descends) {
        // 0.2 s to the descent at the quick time, then a few frames: the weakest jump lands soon after.
        scene.world->StepSeconds(0.25f);
        EXPECT_TRUE(scene.runner->inDescent());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(scene.runner->FlameThrow->activeSelf());
    }

    for (int frame = 0; frame < 900 && scene.runner->isJump; ++frame) scene.world->Step(1);
    EXPECT_FALSE(scene.runner->isJump) << "the runner lands";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(scene.follower->followSpeed, Walking_Player::walkSpeed);
    EXPECT_FALSE(scene.runner->stopmovementcontrol);
    EXPECT_FALSE(scene.runner->inDescent());
    EXPECT_FALSE(scene.runner->FlameThrow->activeSelf());
    EXPECT_TRUE(scene.world->log().Contains("touchedGround Is : ground"));
}

// The health cost depends on the display: 20 pays 10 and keeps 10, 40 pays nothing, 100 pays 30
// and keeps 70. The middle row is also the one whose time scale holds at 1.5 until landing.
INSTANTIATE_TEST_SUITE_P(Displays, RunnerBigJumpTest,
                         ::testing::Values(JumpCase{20.0f, 15.0f, 10.0f, 10.0f, true, 1.5f},
                                           JumpCase{40.0f, 20.0f, 40.0f, 10.0f, false, 0.0f},
                                           JumpCase{100.0f, 30.0f, 70.0f, 12.0f, true, 2.0f}));

// The plain TEST can share the suite name because the table's cases are registered under the
// prefix Displays/. A display of 5 gets the same force 15 and cost 10 as a display of 20, so 5 -
// 10 leaves -5 in the runner while the slider stops at 0.
TEST(RunnerBigJumpTest, ALowDisplayLeavesTheHealthValueBelowZero) {
    RunnerTestScene::Options options;
    options.startValue = 5.0f;
    auto scene = RunnerTestScene::Build(options);
    scene.runner->JumpMethod(nullptr);
    EXPECT_FLOAT_EQ(scene.runner->JumpForce, 15.0f);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, -5.0f);
    scene.world->StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(scene.ui->healthShowSlider->value(), 0.0f) << "the display clamps at its minimum";
}

TEST(RunnerBigJumpTest, EnablesThePadsController) {
    auto scene = RunnerTestScene::Build();
    auto* pad = scene.world->scene().Create("pad")->AddComponent<engine::Animator>();
    pad->SetEnabled(false);
    scene.runner->JumpMethod(pad);
    EXPECT_TRUE(pad->enabled());
}

// A runner standing on a collider with the given tag takes the pole (a jump state with its
// first ground contact counting): "obs" (a pickup) is no ground.
struct LandingCase {
    const char* groundTag;
    bool lands;
};

class RunnerLandingTest : public ::testing::TestWithParam<LandingCase> {};

// The runner already stands on the floor, so a few steps are enough for a contact. The jump flag,
// the control lock and the follow speed have to change together on a landing, or all stay as the
// pole left them.
TEST_P(RunnerLandingTest, OnlyGroundThatIsNoPickupEndsAJump) {
    const LandingCase c = GetParam();
    RunnerTestScene::Options options;
    options.groundTag = c.groundTag;
    auto scene = RunnerTestScene::Build(options);
    scene.runner->PoleMethod(15.0f);
    EXPECT_FLOAT_EQ(scene.follower->followSpeed, 15.0f);
    scene.world->Step(3);
    EXPECT_EQ(scene.runner->isJump, !c.lands);
    EXPECT_EQ(scene.runner->stopmovementcontrol, !c.lands);
    EXPECT_FLOAT_EQ(scene.follower->followSpeed, c.lands ? Walking_Player::walkSpeed : 15.0f);
}

INSTANTIATE_TEST_SUITE_P(Tags, RunnerLandingTest,
                         ::testing::Values(LandingCase{"obs", false}, LandingCase{"Untagged", true},
                                           LandingCase{"block", true}));

TEST(RunnerSmallJumpTest, HopsAndHandsControlBackAfterTheDelay) {
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    scene.runner->SmallJumpMethod(5.0f, 1.0f);
    EXPECT_TRUE(scene.runner->stopPlayer);
    EXPECT_TRUE(scene.runner->stopmovementcontrol);
    EXPECT_TRUE(scene.animator->GetTrigger("smalljump"));
    scene.world->StepSeconds(0.32f);
    EXPECT_GT(scene.body->velocity().y, 3.0f / scene.body->mass()) << "5 up, less what gravity took since";
    scene.world->StepSeconds(1.0f);
    EXPECT_FALSE(scene.runner->stopPlayer);
    EXPECT_FALSE(scene.runner->stopmovementcontrol);
    EXPECT_FALSE(scene.follower->enabled());
}

TEST(RunnerFanTest, PushesAlongTheWorldsSideAxis) {
    for (const bool right : {true, false}) {
        auto scene = RunnerTestScene::Build();
        scene.runner->FanMove(right, 3.0f);
        scene.world->Step(1);
        const float speed = 3.0f / scene.body->mass();
        EXPECT_NEAR(scene.body->velocity().x, right ? speed : -speed, 0.3f) << (right ? "right" : "left");
    }
}

}  // namespace
