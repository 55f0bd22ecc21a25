/*
 * Checks the action boxes on the track, which make the runner do something when it reaches them.
 * ActionScene builds a track with a single box in a chosen mode, and the tests move the runner
 * onto it and step the world. What happened is read from the runner's animator log, the sounds,
 * the extra camera and the follower's speed. Delayed effects are checked on both sides of their
 * delay, so the amount of time stepped between the checks matters.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "game/run/action.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

// Used both to place the box and to move the runner, so the two always meet.
constexpr glm::vec3 kBoxAt{0.0f, 0.0f, 10.0f};

// The speed of 14 is what the pole test later expects on the follower. changeFOV is off unless a
// test asks for the lens tween.
ObstacleScene ActionScene(ActionMethod mode, bool changeFOV = false) {
    TrackItem box = MakeItem(TrackItemType::actionBox, kBoxAt);
    box.action.mode = mode;
    box.action.changeFOV = changeFOV;
    box.action.maxSpeed = 14.0f;
    return ObstacleScene::Build({box});
}

// The scene holds one item, the box, so index 0 is safe to use with any scene from ActionScene.
action& BoxOf(const ObstacleScene& s) { return *s.items[0]->GetComponent<action>(); }

// Counts how often the trigger was set, so a test can tell a single action from a repeated one.
int Triggers(const ObstacleScene& s, const char* name) {
    return s.runnerAnim->log().Count(engine::AnimatorLogKind::Trigger, name);
}

}  // namespace

// Each mode calls its own runner operation, seen by the trigger that operation sets, once only.
struct ActionCase {
    const char* name;
    ActionMethod mode;
    const char* runnerTrigger;
};

class ObstacleActionMode : public testing::TestWithParam<ActionCase> {};

TEST_P(ObstacleActionMode, CallsItsRunnerOperationOnce) {
    auto s = ActionScene(GetParam().mode);
    // Letting go of a pole needs a pole held.
    if (GetParam().mode == ActionMethod::ExitPole) s.runner->isPole = true;
    s.MoveRunner(kBoxAt);
    s.world->StepSeconds(0.5f);
    EXPECT_TRUE(BoxOf(s).done());
    EXPECT_EQ(Triggers(s, GetParam().runnerTrigger), 1);
    // The other two triggers must stay unset, which catches a mode wired to more than one
    // operation.
    for (const char* other : {"smalljump", "pole", "polexit"}) {
        if (std::string(other) != GetParam().runnerTrigger) {
            EXPECT_EQ(Triggers(s, other), 0) << other;
        }
    }

    // The runner has to leave before it can enter the box a second time.
    s.MoveRunnerAway();
    s.world->StepSeconds(2.0f);
    // The pole is held again so that a missing pole cannot be the reason why the second visit does
    // nothing.
    if (GetParam().mode == ActionMethod::ExitPole) s.runner->isPole = true;
    s.MoveRunner(kBoxAt);
    s.world->StepSeconds(0.5f);
    EXPECT_EQ(Triggers(s, GetParam().runnerTrigger), 1) << "a box acts once per level";
}

INSTANTIATE_TEST_SUITE_P(Modes, ObstacleActionMode,
                         testing::Values(ActionCase{"SmallJump", ActionMethod::smalljump, "smalljump"},
                                         ActionCase{"Pole", ActionMethod::pole, "pole"},
                                         ActionCase{"ExitPole", ActionMethod::ExitPole, "polexit"}),
                         [](const testing::TestParamInfo<ActionCase>& param) { return std::string(param.param.name); });

TEST(ObstacleAction, ASmallJumpPlaysItsSoundAndStartsTheBoxAnimationAfterAFifthOfASecond) {
    auto s = ActionScene(ActionMethod::smalljump);
    ASSERT_TRUE(BoxOf(s).jumpAnim);
    EXPECT_FALSE(BoxOf(s).jumpAnim->enabled());
    // The runner is placed directly and the world stepped just twice, so the next checks fall
    // before the 0.2 s delay has passed. The further 0.25 s then goes beyond it.
    s.body->gameObject().transform.SetPosition(kBoxAt);
    s.world->Step(2);
    EXPECT_TRUE(s.Sound("smalljump").isPlaying());
    EXPECT_FALSE(BoxOf(s).jumpAnim->enabled());
    s.world->StepSeconds(0.25f);
    EXPECT_TRUE(BoxOf(s).jumpAnim->enabled());
}

TEST(ObstacleAction, APoleShowsTheExtraCameraAndSetsTheBoxSpeed) {
    auto s = ActionScene(ActionMethod::pole);
    s.MoveRunner(kBoxAt);
    EXPECT_TRUE(s.extraCam->activeSelf());
    EXPECT_TRUE(s.Sound("pole").isPlaying());
    EXPECT_TRUE(s.Sound("polewow").isPlaying());
    EXPECT_TRUE(s.runner->isPole);
    // The speed comes from the box's maxSpeed, set in ActionScene.
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 14.0f);
}

// The box finds the runner's extra camera when the runner reaches it: on a real level the track
// starts before the interface knows the runner.
TEST(ObstacleAction, APoleThatWidensTheViewTweensTheLensTo70) {
    auto s = ActionScene(ActionMethod::pole, /*changeFOV=*/true);
    ASSERT_TRUE(BoxOf(s).fovSlider);
    s.MoveRunner(kBoxAt);
    ASSERT_TRUE(BoxOf(s).cV) << "the runner's extra camera";
    engine::VirtualCamera& lens = *BoxOf(s).cV;
    const float before = lens.lens.fieldOfView;
    // 1.3 s is still inside the wait of 1.5 s, so the lens must be unchanged. The next 3 s bring
    // the total to at least 4.3 s, which leaves time for the tween to finish at 70.
    s.world->StepSeconds(1.3f);
    EXPECT_FLOAT_EQ(lens.lens.fieldOfView, before) << "the tween waits 1.5 s";
    s.world->StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(lens.lens.fieldOfView, 70.0f);
}
