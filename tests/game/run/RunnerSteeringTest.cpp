/*
 * Follows a finger from press to release and checks the sideways and forward movement separately.
 * A held finger makes the runner walk at once, but steering waits for a hold delay that ends on
 * the sixth held frame. The tests therefore count frames exactly, and a Step added before an
 * expectation can change its result.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/run/RunnerTestScene.h"

namespace {

constexpr float kY = 480.0f;
constexpr float kStartX = 270.0f;

// One held frame's drag, as the runner turns it into a sideways step.
float SteerStep(float pixels) { return 0.4f * pixels * TestWorld::frameSeconds * 0.7f; }

TEST(RunnerSteeringTest, WaitsUntilTheRunIsStarted) {
    auto scene = RunnerTestScene::Build();
    scene.world->Press(kStartX, kY);
    scene.world->MoveTo(kStartX + 100.0f, kY);
    // Twenty frames outlast the hold delay, so it is the missing start that keeps the runner in
    // place here, not the delay.
    scene.world->Step(20);
    EXPECT_FALSE(scene.runner->startRun);
    EXPECT_NEAR(scene.x(), 0.0f, 1e-5f);
    EXPECT_NEAR(scene.z(), RunnerTestScene::startZ, 1e-3f) << "only settling on the ground";
    EXPECT_FALSE(scene.follower->enabled());
}

TEST(RunnerSteeringTest, TheSixthHeldFrameAppliesTheWholeDragSinceThePress) {
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    scene.world->Press(kStartX, kY);
    scene.world->Step(1);
    scene.world->MoveTo(kStartX + 60.0f, kY);
    scene.world->Step(1);
    scene.world->MoveTo(kStartX + 100.0f, kY);
    scene.world->Step(3);  // frames 2 to 5 of the hold delay
    EXPECT_NEAR(scene.x(), 0.0f, 1e-5f);
    EXPECT_GT(scene.z(), RunnerTestScene::startZ) << "walking starts at once";
    scene.world->Step(1);
    // The drags to 60 and then 100 pixels were held back, not lost: this frame moves by 0.4 * 100
    // * 0.7 = 28 times the frame length.
    EXPECT_NEAR(scene.x(), SteerStep(100.0f), 1e-5f);
    // From then on each frame steers by its own drag only.
    scene.world->MoveTo(kStartX + 130.0f, kY);
    scene.world->Step(1);
    // The new drag is 30 pixels. Steps grow linearly with the drag, so the 100 already applied
    // plus 30 equals one step of 130.
    EXPECT_NEAR(scene.x(), SteerStep(130.0f), 1e-5f);
}

TEST(RunnerSteeringTest, AShortTapWalksButNeverSteers) {
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    scene.world->Press(kStartX, kY);
    scene.world->Step(1);
    scene.world->MoveTo(kStartX + 200.0f, kY);
    // Together with the frame after the press this makes five held frames, one short of the first
    // that steers.
    scene.world->Step(4);
    scene.world->Release();
    scene.world->Step(1);
    EXPECT_NEAR(scene.x(), 0.0f, 1e-5f);
    EXPECT_GT(scene.z(), RunnerTestScene::startZ);
    EXPECT_FALSE(scene.runner->startedMove);
    EXPECT_FALSE(scene.follower->enabled()) << "lifting the finger stands the runner";
    const float stoodAt = scene.z();
    scene.world->Step(5);
    EXPECT_NEAR(scene.z(), stoodAt, 1e-4f) << "only settling on the ground";
    EXPECT_FLOAT_EQ(scene.runner->holdDelayLeft(), Walking_Player::holdDelay) << "the delay starts over";
}

TEST(RunnerSteeringTest, HoldingWithoutDraggingSteersByZero) {
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    scene.world->Press(kStartX, kY);
    scene.world->Step(30);
    EXPECT_NEAR(scene.x(), 0.0f, 1e-5f);
    EXPECT_TRUE(scene.animator->GetBool("walking"));
}

struct ClampCase {
    float dragPixels;
    float expectedX;
};

class RunnerSideClampTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(RunnerSideClampTest, StaysWithinTheTrackWidth) {
    const ClampCase c = GetParam();
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    scene.world->Press(kStartX, kY);
    scene.world->Step(1);
    float pointer = kStartX;
    for (int i = 0; i < 20; ++i) {
        pointer += c.dragPixels;
        scene.world->MoveTo(pointer, kY);
        scene.world->Step(1);
        // Checked on every frame and without tolerance, so overshooting the edge and being pulled
        // back later would fail. The first steering frame is the hardest: it carries the five
        // drags made so far, 3000 pixels in the 600 case.
        EXPECT_LE(std::abs(scene.x()), Walking_Player::sideLimit);
    }
    EXPECT_FLOAT_EQ(scene.x(), c.expectedX);
}

INSTANTIATE_TEST_SUITE_P(Drags, RunnerSideClampTest,
                         ::testing::Values(ClampCase{600.0f, 1.9f}, ClampCase{-600.0f, -1.9f}, ClampCase{5000.0f, 1.9f},
                                           ClampCase{-5000.0f, -1.9f}));

TEST(RunnerSteeringTest, ThePressAfterAStopRestartsTheFollower) {
    auto scene = RunnerTestScene::Build();
    scene.StartRun();
    EXPECT_TRUE(scene.follower->follow);
    // Stops the follower behind the runner's back; the next press has to set it going again by
    // itself.
    scene.follower->follow = false;
    scene.world->Press(kStartX, kY);
    scene.world->Step(1);
    EXPECT_TRUE(scene.follower->follow);
    EXPECT_TRUE(scene.follower->enabled());
}

}  // namespace
