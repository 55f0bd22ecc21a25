/*
 * Checks how many frames a tween takes and what it shows on the way, for loops, delays, time
 * scales and very short or zero durations. Most tests stop one frame before the expected end,
 * check that the tween is still active, then take the last frame. Durations count in scaled game
 * time, so a frame adds 1/60 s times the time scale.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/anim/TweenFixture.h"

using namespace engine;

using TweenTiming = TweenFixture;

TEST_F(TweenTiming, LoopsEndOnTheSideTheirTypeAndCountGive) {
    // A linear sweep of X from 0 to 1 taking 0.25 s (15 frames) per loop.
    struct Case {
        int loops;
        LoopType type;
        // Seven of 15 frames into the second loop, a yo-yo is on its way back at 1 - 7/15, about
        // 0.533, while a restart is at 7/15, about 0.467.
        float midValue;  // at frame 22, seven frames into the second loop
        float endValue;
    };
    const Case cases[] = {
        {1, LoopType::Yoyo, 0.0f, 1.0f},                 // one yo-yo loop just plays once
        {2, LoopType::Yoyo, 1.0f - 7.0f / 15.0f, 0.0f},  // out and back
        {3, LoopType::Yoyo, 1.0f - 7.0f / 15.0f, 1.0f},
        {4, LoopType::Yoyo, 1.0f - 7.0f / 15.0f, 0.0f},
        {2, LoopType::Restart, 7.0f / 15.0f, 1.0f},  // runs from the start again
        {3, LoopType::Restart, 7.0f / 15.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loops) + (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        // Each case has to start from 0, since the one before may have left x at 1.
        box->transform.SetLocalPosition(glm::vec3(0.0f));
        Tween t = Tweens::LocalPositionX(box->transform, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        const int lastFrame = 15 * c.loops;
        int frame = 0;
        // A single loop is over at frame 15, so it has no second loop to look into and its
        // midValue is not read.
        if (c.loops > 1) {
            world->Step(22);
            frame = 22;
            EXPECT_NEAR(X(), c.midValue, 1e-4f);
        }
        world->Step(lastFrame - 1 - frame);
        EXPECT_TRUE(t.IsActive()) << "ended a frame early";
        world->Step(1);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(X(), c.endValue);
    }
}

TEST_F(TweenTiming, InfiniteLoopsKeepGoingUntilKilled) {
    Tween t = Tweens::LocalPositionX(box->transform, 1.0f, 0.25f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    world->StepSeconds(100.0f);
    ASSERT_TRUE(t.IsActive());
    float lowest = 1.0f, highest = 0.0f;
    // 30 frames are one full trip out and back, so they pass both ends wherever in the loop the
    // count begins.
    for (int i = 0; i < 30; ++i) {
        world->Step();
        lowest = std::min(lowest, X());
        highest = std::max(highest, X());
    }
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);

    t.Kill();
    const float frozen = X();
    world->Step(10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(X(), frozen);
}

TEST_F(TweenTiming, DelayLeavesThePropertyAloneAndStartsFromItsValueThen) {
    Tween t = Tweens::SliderValue(*slider, 100.0f, 1.0f).SetDelay(0.5f);
    world->Step(10);
    slider->SetValue(20.0f);  // changed during the delay: the tween starts from here
    // 10 + 19 frames end one short of the 30-frame delay, so the tween has not yet written to the
    // slider.
    world->Step(19);
    EXPECT_EQ(slider->value(), 20.0f);
    EXPECT_TRUE(t.IsActive());
    world->Step(31);  // 0.5 s into the tween
    EXPECT_NEAR(slider->value(), 20.0f + 80.0f * 0.75f, 0.01f);
    world->Step(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(slider->value(), 100.0f);
}

TEST_F(TweenTiming, HalfTimeScaleMakesAOneSecondTweenTakeTwo) {
    Time::SetTimeScale(0.5f);
    Tween t = Tweens::SliderValue(*slider, 100.0f, 1.0f).SetEase(Ease::Linear);
    // At half scale each frame adds 1/120 s, so 60 frames reach the middle and 120 the end.
    world->Step(60);
    EXPECT_NEAR(slider->value(), 50.0f, 0.01f);
    world->Step(59);
    EXPECT_TRUE(t.IsActive());
    world->Step(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(slider->value(), 100.0f);
}

TEST_F(TweenTiming, ZeroTimeScaleHoldsTweens) {
    Tween t = Tweens::SliderValue(*slider, 100.0f, 1.0f).SetEase(Ease::Linear);
    world->Step(30);
    Time::SetTimeScale(0.0f);
    // Frames at scale 0 add no time: the tween stays active at its halfway value, neither
    // finishing nor falling back.
    world->Step(120);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(slider->value(), 50.0f, 0.01f);
}

TEST_F(TweenTiming, ALongFrameFinishesShortTweensAtOnce) {
    // Five loops last 0.05 s in all. The first frame gets through about 1.67 of them, and the
    // single long frame finishes the rest. An odd yo-yo count ends on 1.
    Tween t = Tweens::LocalPositionX(box->transform, 1.0f, 0.01f).SetLoops(5, LoopType::Yoyo);
    world->Step();  // 1/60 s covers the first loop and part of the second
    EXPECT_TRUE(t.IsActive());
    world->engine().Step(1.0f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(X(), 1.0f);
}

TEST_F(TweenTiming, ZeroDurationJumpsToTheEndOnTheNextFrame) {
    // A duration of zero is accepted, but creating the tween writes nothing; the jump comes with
    // its first update.
    Tween t = Tweens::SliderValue(*slider, 40.0f, 0.0f);
    EXPECT_EQ(slider->value(), 0.0f);
    world->Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(slider->value(), 40.0f);
}
