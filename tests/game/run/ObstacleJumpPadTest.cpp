/*
 * Checks the two kinds of jump pad: the big pad that launches the runner over a gap, and the
 * bounce pads that form chains. Pad makes one track item, and the tests move the runner from pad
 * to pad and read velocity, sounds, camera, log and time scale. In a chain, the first pad speeds
 * time up and the last one restores it and hands control back, so the order in which pads are
 * touched matters. Time scale is global to the engine, so it is read from Time and not from the
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/graphics/Light.h"
#include "game/run/jumpObs.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

// Only a big jump pad gets a gap after it. The start and end flags mark the ends of a bounce
// chain, and a pad with neither is a middle one.
TrackItem Pad(TrackItemType type, float z, bool isStart = false, bool isEnd = false) {
    TrackItem pad = MakeItem(type, {0.0f, 0.0f, z});
    pad.jump.isStart = isStart;
    pad.jump.isEnd = isEnd;
    if (type == TrackItemType::jumpPad) pad.gapLength = 10.0f;
    return pad;
}

}  // namespace

TEST(ObstacleJumpPad, ABigJumpPadLaunchesWithItsSoundsAndCamera) {
    auto s = ObstacleScene::Build({Pad(TrackItemType::jumpPad, 10.0f)});
    s.MoveRunner({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(s.items[0]->GetComponent<jumpObs>()->fired());
    EXPECT_TRUE(s.extraCam->activeSelf());
    EXPECT_TRUE(s.Sound("bigjump").isPlaying());
    EXPECT_TRUE(s.Sound("ilikeit").isPlaying());
}

TEST(ObstacleJumpPad, ABigJumpDimsTheSunAndBringsItBack) {
    auto s = ObstacleScene::Build({Pad(TrackItemType::jumpPad, 10.0f)});
    auto* sun = s.world->Find("Directional Light")->GetComponent<engine::Light>();
    // Fixes the starting brightness, since the checks for half and for full again depend on it.
    ASSERT_FLOAT_EQ(sun->intensity, 1.0f);
    s.MoveRunner({0.0f, 0.0f, 10.0f});
    float dimmest = sun->intensity;
    // The light is sampled after each step because the dimming is over by the end. The lowest
    // point can fall between two steps, hence the tolerance of 0.02 around a half.
    for (int frame = 0; frame < 240; ++frame) {
        s.world->Step();
        dimmest = std::min(dimmest, sun->intensity);
    }
    EXPECT_NEAR(dimmest, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(sun->intensity, 1.0f);
}

// Whatever the pad's kind, a second touch of a fired pad does nothing.
class ObstacleFiredPad : public testing::TestWithParam<TrackItemType> {};

TEST_P(ObstacleFiredPad, DoesNothingTheSecondTime) {
    auto s = ObstacleScene::Build({Pad(GetParam(), 10.0f)});
    s.MoveRunner({0.0f, 0.0f, 10.0f});
    s.MoveRunnerAway();
    s.world->StepSeconds(1.0f);  // the launch's own sequence is over
    // Undoes what the first touch left behind, so that any effect of the second touch would show
    // in the checks below.
    s.extraCam->SetActive(false);
    s.StopSounds();
    s.body->SetVelocity(glm::vec3(0.0f));
    s.runner->stopmovementcontrol = false;
    engine::Time::SetTimeScale(1.0f);
    // Counted before the second touch, so the bounce of the first one is allowed for.
    const int bounces = s.world->log().Count("Bounce!");

    s.MoveRunner({0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(s.extraCam->activeSelf());
    EXPECT_FALSE(s.Sound("bigjump").isPlaying());
    EXPECT_FALSE(s.Sound("smalljump").isPlaying());
    EXPECT_FLOAT_EQ(s.body->velocity().y, 0.0f);
    EXPECT_FALSE(s.runner->stopmovementcontrol);
    EXPECT_EQ(s.world->log().Count("Bounce!"), bounces);
    // The log still holds the first touch: a big pad wrote its line once then, and a bounce pad
    // writes none.
    EXPECT_EQ(s.world->log().Count("Jumping"), GetParam() == TrackItemType::jumpPad ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ObstacleFiredPad, testing::Values(TrackItemType::jumpPad, TrackItemType::bouncePad),
                         [](const testing::TestParamInfo<TrackItemType>& param) {
                             return std::string(param.param == TrackItemType::jumpPad ? "BigJump" : "Bounce");
                         });

TEST(ObstacleBouncePad, ABounceHopsTheRunnerWithoutFingerControl) {
    // Marked as the first pad but not the last, so control must not be handed back yet.
    TrackItem pad = Pad(TrackItemType::bouncePad, 10.0f, true, false);
    pad.jump.jumpForce = 6.0f;
    auto s = ObstacleScene::Build({pad});
    s.MoveRunner({0.0f, 0.0f, 10.0f});
    EXPECT_TRUE(s.runner->stopmovementcontrol);
    // The runner starts at rest, so its upward speed is the impulse over its mass: 6 with a mass
    // of 1, or 3 with a mass of 2.
    EXPECT_NEAR(s.body->velocity().y, 6.0f / s.body->mass(), 0.05f) << "an impulse of jumpForce, from rest";
    EXPECT_EQ(s.runnerAnim->log().Count(engine::AnimatorLogKind::Trigger, "rotate"), 1);
    EXPECT_TRUE(s.Sound("smalljump").isPlaying());
    EXPECT_EQ(s.world->log().Count("Bounce!"), 1);
    EXPECT_FALSE(s.runner->isJump) << "only the last pad hands control back";
    EXPECT_TRUE(s.items[0]->GetComponent<engine::Animator>()->enabled()) << "the pad's own controller runs";
}

TEST(ObstacleBouncePad, AChainRunsQuickFromItsFirstPadAndEndsAtNormalSpeed) {
    // A full chain of three pads: first, middle and last.
    auto s =
        ObstacleScene::Build({Pad(TrackItemType::bouncePad, 10.0f, true, false), Pad(TrackItemType::bouncePad, 14.0f),
                              Pad(TrackItemType::bouncePad, 18.0f, false, true)});
    struct Step {
        float z;
        float timeScale;
        bool controlHandedBack;
    };
    // The first pad sets the time scale to 1.2, the middle one leaves it there, and the last
    // returns it to 1 and sets isJump.
    const Step steps[] = {{10.0f, 1.2f, false}, {14.0f, 1.2f, false}, {18.0f, 1.0f, true}};
    for (const Step& step : steps) {
        s.MoveRunner({0.0f, 0.0f, step.z});
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), step.timeScale) << "pad at z " << step.z;
        EXPECT_EQ(s.runner->isJump, step.controlHandedBack) << "pad at z " << step.z;
        // Finger control is still off right after the last pad too. What changes there is isJump,
        // which lets the next landing give control back.
        EXPECT_TRUE(s.runner->stopmovementcontrol);
    }
}

// Nothing but an end pad closes a chain that began at its first pad. Leaving the last pad touched
// is not enough, so a level needs an end pad to get back to normal time.
TEST(ObstacleBouncePad, AChainWithoutAnEndPadKeepsTheQuickTime) {
    auto s =
        ObstacleScene::Build({Pad(TrackItemType::bouncePad, 10.0f, true, false), Pad(TrackItemType::bouncePad, 14.0f)});
    s.MoveRunner({0.0f, 0.0f, 10.0f});
    s.MoveRunner({0.0f, 0.0f, 14.0f});
    s.MoveRunnerAway();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.2f);
    EXPECT_FALSE(s.runner->isJump);
    EXPECT_TRUE(s.runner->stopmovementcontrol);
}

// A long jump may land inside a chain, past its first pad: the pads it still touches hand
// control back at the next landing, so the runner never stands without control.
TEST(ObstacleBouncePad, AChainEnteredPastItsFirstPadHandsControlBack) {
    auto s =
        ObstacleScene::Build({Pad(TrackItemType::bouncePad, 10.0f, true, false), Pad(TrackItemType::bouncePad, 14.0f)});
    // Goes straight to the second pad, so the first one never fires.
    s.MoveRunner({0.0f, 0.0f, 14.0f});
    EXPECT_TRUE(s.runner->stopmovementcontrol);
    // The same kind of middle pad leaves isJump false when the chain was entered from its start,
    // so the outcome depends on whether the first pad was touched.
    EXPECT_TRUE(s.runner->isJump);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the quick time starts only at the first pad";
}
