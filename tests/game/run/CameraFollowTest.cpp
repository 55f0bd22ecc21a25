/*
 * Checks how the chase camera trails a target: the offset it starts with, how far it moves in a
 * frame, the band that limits sideways motion, and what happens without a target. BuildChase
 * creates a target and a camera from a ChaseSetup without stepping, and the tests then step the
 * world and compare positions. Expected values follow from the target position plus the offset.
 * The last test does the same for the level's own run camera, made by MakeChaseCamera from a
 * virtual camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/prefabs/scene/CameraPrefab.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneAccess.h"
#include "game/run/CameraFollow.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Tests name only the fields they change, and designated initializers must keep this declaration
// order. The defaults give a camera that does not move: damping 0 covers none of the gap and
// yDamping 1 leaves the height as it is.
struct ChaseSetup {
    glm::vec3 cameraStart{0.0f, 0.0f, 0.0f};
    glm::vec3 target{0.0f, 0.0f, 0.0f};
    float damping = 0.0f;
    float yDamping = 1.0f;
    bool changeCam = false;
    bool dontFollowX = false;
    bool withTarget = true;
};

struct ChaseScene {
    std::unique_ptr<TestWorld> world;
    Ref<CameraFollow> chase;
    Ref<GameObject> target;

    glm::vec3 camera() const { return chase->transform().position(); }
};

// Built without stepping, so a test can look at the first frame on its own.
ChaseScene BuildChase(const ChaseSetup& setup) {
    ChaseScene out;
    // The builder writes the handles into out by reference. They refer to objects of the world
    // held in the same struct, so they are of use only while it lives.
    out.world = TestWorld::WithScene([&out, setup](Scene& s) {
        GameObject* target = s.Create("walkingPlayer");
        target->transform.SetPosition(setup.target);
        out.target = target;
        GameObject* camera = s.Create("walkingCamera");
        camera->transform.SetPosition(setup.cameraStart);
        out.chase = camera->AddComponent<CameraFollow>();
        out.chase->damping = setup.damping;
        out.chase->yDamping = setup.yDamping;
        out.chase->changeCam = setup.changeCam;
        out.chase->DontfollowXaxis = setup.dontFollowX;
        if (setup.withTarget) out.chase->player = target;
    });
    return out;
}

constexpr float kFrame = TestWorld::frameSeconds;

TEST(CameraFollowStart, DefaultOffsetBecomesTheReplacementHeightAndDistance) {
    ChaseScene scene = BuildChase({});
    scene.world->Step();
    const glm::vec3 offset = scene.chase->offset;
    EXPECT_FLOAT_EQ(offset.x, 0.0f);
    EXPECT_FLOAT_EQ(offset.y, 4.32f);
    EXPECT_FLOAT_EQ(offset.z, -8.0f);
}

TEST(CameraFollowStart, ChangeCamKeepsTheSceneOffset) {
    // Here the offset must stay at 3.15 up and 5.15 back, where the default setup ends with 4.32
    // and 8.
    ChaseScene scene = BuildChase({.changeCam = true});
    scene.world->Step();
    const glm::vec3 offset = scene.chase->offset;
    EXPECT_FLOAT_EQ(offset.y, 3.15f);
    EXPECT_FLOAT_EQ(offset.z, -5.15f);
}

// The name becomes part of the test name, so it must be unique in the table and hold only
// characters GoogleTest accepts there.
struct FrameCase {
    const char* name;
    float damping;
    float yDamping;
    glm::vec3 cameraStart;
    glm::vec3 target;
    float expectedY;
    float expectedZ;
};

class CameraFollowFrame : public testing::TestWithParam<FrameCase> {};

// One frame of 1/60 s; the offset is the replaced default (0, 4.32, -8).
TEST_P(CameraFollowFrame, CoversFrameTimeTimesDampingOfTheGap) {
    const FrameCase& c = GetParam();
    ChaseScene scene = BuildChase({.cameraStart = c.cameraStart,
                                   .target = c.target,
                                   .damping = c.damping,
                                   .yDamping = c.yDamping,
                                   .dontFollowX = true});
    // The share of the gap covered is damping / 60, held between 0 and 1, and the new height is
    // then multiplied by yDamping. For HalfStepCoversHalf the share is 0.5 and the goal is y 0.68
    // + 4.32 = 5, z 16 - 8 = 8, so the camera lands on 2.5 and 4. With damping 600 the share of 10
    // is cut to 1, and with -30 it becomes 0.
    scene.world->Step();
    EXPECT_NEAR(scene.camera().y, c.expectedY, 1e-4f);
    EXPECT_NEAR(scene.camera().z, c.expectedZ, 1e-4f);
    EXPECT_FLOAT_EQ(scene.camera().x, c.cameraStart.x) << "sideways following is off";
}

INSTANTIATE_TEST_SUITE_P(
    Table, CameraFollowFrame,
    testing::Values(FrameCase{"NoDampingStaysPut", 0.0f, 1.0f, {0, 2, -3}, {0, 0, 20}, 2.0f, -3.0f},
                    FrameCase{"FullStepLandsOnTheOffset", 60.0f, 1.0f, {0, 0, 0}, {0, 1, 10}, 5.32f, 2.0f},
                    FrameCase{"BeyondFullStepIsClamped", 600.0f, 1.0f, {0, 0, 0}, {0, 1, 10}, 5.32f, 2.0f},
                    FrameCase{"FullStepHeightTimesYDamping", 60.0f, 0.5f, {0, 0, 0}, {0, 1, 10}, 2.66f, 2.0f},
                    FrameCase{"HalfStepCoversHalf", 30.0f, 1.0f, {0, 0, 0}, {0, 0.68f, 16}, 2.5f, 4.0f},
                    FrameCase{"NegativeDampingDoesNotMoveAway", -30.0f, 1.0f, {0, 1, 1}, {0, 0, 16}, 1.0f, 1.0f}),
    [](const testing::TestParamInfo<FrameCase>& param) { return std::string(param.param.name); });

TEST(CameraFollowFrame, YDampingBelowOneKeepsPullingTheCameraDown) {
    // The height is scaled after every step, so it settles below the offset height.
    ChaseScene scene =
        BuildChase({.cameraStart = {0, 4.32f, -8}, .damping = 6.0f, .yDamping = 0.99f, .dontFollowX = true});
    // Each frame gives y = 0.99 * (y + 0.1 * (4.32 - y)), which comes to rest near 3.92. That is
    // why the upper limit is 4.0 and not the offset height.
    scene.world->StepSeconds(5.0f);
    EXPECT_LT(scene.camera().y, 4.0f);
    EXPECT_GT(scene.camera().y, 0.0f);
}

TEST(CameraFollowFrame, SettlesBehindAndAboveAStandingTarget) {
    ChaseScene scene = BuildChase({.cameraStart = {0, 0, 0}, .target = {0, 0.5f, 30}, .damping = 6.0f});
    // The goal is y 0.5 + 4.32 = 4.82 and z 30 - 8 = 22. Damping 6 closes a tenth of the gap per
    // frame, so after 240 frames what is left is far below the tolerance.
    scene.world->StepSeconds(4.0f);
    EXPECT_NEAR(scene.camera().y, 4.82f, 1e-3f);
    EXPECT_NEAR(scene.camera().z, 22.0f, 1e-3f);
}

// The settled x is the target's x limited to 0.6 on either side, so 3 gives 0.6 while 0.4 is
// reached as it is.
struct BandCase {
    const char* name;
    float targetX;
    float settledX;
};

class CameraFollowBand : public testing::TestWithParam<BandCase> {};

TEST_P(CameraFollowBand, FollowsSidewaysOnlyWithinTheBand) {
    const BandCase& c = GetParam();
    ChaseScene scene = BuildChase({.target = {c.targetX, 0, 0}, .damping = 60.0f});
    float widest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        scene.world->Step();
        // The widest position is tracked over all 300 frames, so a camera that overshoots the band
        // and then comes back fails too.
        widest = std::max(widest, std::abs(scene.camera().x));
    }
    EXPECT_NEAR(scene.camera().x, c.settledX, 1e-4f);
    EXPECT_LE(widest, CameraFollow::sideBand + 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraFollowBand,
                         testing::Values(BandCase{"FarRight", 3.0f, 0.6f}, BandCase{"FarLeft", -3.0f, -0.6f},
                                         BandCase{"InsideTheBand", 0.4f, 0.4f}, BandCase{"OnTheEdge", 0.6f, 0.6f}),
                         [](const testing::TestParamInfo<BandCase>& param) { return std::string(param.param.name); });

TEST(CameraFollowBand, SidewaysMotionIsEasedNotJumped) {
    ChaseScene scene = BuildChase({.target = {3, 0, 0}, .damping = 60.0f});
    scene.world->Step(2);  // the first frame's ease shows from the second frame on
    const float afterTwo = scene.camera().x;
    EXPECT_GT(afterTwo, 0.0f);
    EXPECT_LT(afterTwo, 0.1f) << "a full step of the gap would have reached the band's edge at once";
    scene.world->StepSeconds(0.5f);
    EXPECT_GT(scene.camera().x, afterTwo);
}

TEST(CameraFollowBand, DontFollowXAxisNeverMovesSideways) {
    // The camera starts off centre at 0.2, so a pull toward the middle would show just as one
    // toward the target would.
    ChaseScene scene =
        BuildChase({.cameraStart = {0.2f, 0, 0}, .target = {3, 0, 0}, .damping = 60.0f, .dontFollowX = true});
    scene.world->StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(scene.camera().x, 0.2f);
}

TEST(CameraFollowBand, StopsFollowingWhenTheTargetComesBackToTheMiddle) {
    ChaseScene scene = BuildChase({.target = {3, 0, 0}, .damping = 60.0f});
    scene.world->StepSeconds(3.0f);
    // By now the camera has been drawn toward the band's edge at 0.6. With the target back at 0 it
    // must return to the middle and not stay at the edge.
    scene.target->transform.SetPosition({0, 0, 0});
    scene.world->StepSeconds(5.0f);
    EXPECT_NEAR(scene.camera().x, 0.0f, 1e-4f);
}

TEST(CameraFollowTarget, WithoutATargetTheCameraStaysWhereItIs) {
    // Damping 60 would cover a whole gap in one frame, so if the camera moved toward anything the
    // exact comparison would show it.
    ChaseScene scene = BuildChase({.cameraStart = {0.3f, 2, -1}, .damping = 60.0f, .withTarget = false});
    scene.world->StepSeconds(1.0f);
    EXPECT_EQ(scene.camera(), glm::vec3(0.3f, 2, -1));
}

TEST(CameraFollowTarget, ADestroyedTargetLeavesTheCameraStill) {
    ChaseScene scene = BuildChase({.target = {0, 0, 10}, .damping = 6.0f});
    // After 30 frames about 4% of the gap is still open, so a camera that stands still afterwards
    // has stopped for lack of a target and not because it arrived.
    scene.world->StepSeconds(0.5f);
    engine::Destroy(scene.target.get());
    scene.world->Step();
    // The position is taken one step after the destroy, so a last move in that frame does not
    // count against the test.
    const glm::vec3 held = scene.camera();
    scene.world->StepSeconds(0.5f);
    EXPECT_EQ(scene.camera(), held);
}

// The run camera of the level scene: a virtual camera turned into the chase camera.
TEST(CameraChasePrefab, RunCameraChasesTheRunnerItselfInsteadOfTheVirtualFollow) {
    Ref<VirtualCamera> view;
    Ref<GameObject> runner;
    Ref<CameraFollow> chase;
    auto world = TestWorld::WithScene([&](Scene& s) {
        GameObject* runnerObject = s.Create("walkingPlayer");
        runnerObject->transform.SetPosition({0, 0, 5});
        runner = runnerObject;
        GameObject* cameras = s.Create("RunCameras");
        auto* camera = BuildVirtualCamera(*cameras, "walkingCamera", {}, true);
        // The virtual follow is set on purpose, so the check below can show that MakeChaseCamera
        // clears it.
        camera->follow = runnerObject;
        view = camera;
        chase = MakeChaseCamera(*camera, *runnerObject);
    });
    EXPECT_FALSE(view->follow);
    ASSERT_TRUE(chase);
    EXPECT_EQ(chase->player.get(), runner.get());
    EXPECT_EQ(chase->gameObject().name, "walkingCamera");
    EXPECT_GT(chase->damping, 0.0f);
    // No step has run yet, so the camera must already be placed at the offset: y 0 + 4.32 and z 5
    // - 8 = -3.
    const glm::vec3 start = view->transform().position();
    EXPECT_NEAR(start.y, 4.32f, 1e-4f);
    EXPECT_NEAR(start.z, -3.0f, 1e-4f);
    EXPECT_GT(view->transform().forward().z, 0.0f) << "looks down the track";

    // The runner walks on and drifts right; the view trails it inside the band.
    for (int frame = 0; frame < 120; ++frame) {
        // Over 120 frames this adds up to 3.6 sideways, far past the band, and 12 forward.
        runner->transform.Translate({0.03f, 0, 0.1f});
        world->Step();
        EXPECT_LE(std::abs(view->pose().position.x), CameraFollow::sideBand + 1e-4f);
    }
    EXPECT_LT(view->transform().position().z, runner->transform.position().z);
    // The limit of 10 leaves room for the offset of 8 plus the lag of an eased camera behind a
    // moving runner.
    EXPECT_GT(view->transform().position().z, runner->transform.position().z - 10.0f);
    EXPECT_NEAR(view->pose().position.x, view->transform().position().x, 1e-5f) << "the view shows the camera";
}

}  // namespace
