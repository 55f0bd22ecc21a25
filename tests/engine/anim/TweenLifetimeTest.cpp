/*
 * Checks when a tween stops and who hears about it: by finishing, by Kill, by the loss of its
 * target, by a throwing setter or by bad arguments. A Tween here is a handle that can outlive what
 * it refers to, so the tests keep asking handles whether they are active after the tween has
 * ended. The manager's active count, the completion callbacks and the log show whether an ending
 * was quiet, reported or refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/SceneAccess.h"
#include "tests/engine/anim/TweenFixture.h"

using namespace engine;

using TweenLifetime = TweenFixture;

TEST_F(TweenLifetime, TweensOfADestroyedTargetStopSilently) {
    int completions = 0;
    Tween move = Tweens::LocalPositionX(box->transform, 5.0f, 1.0f).OnComplete([&] { ++completions; });
    Tween bar = Tweens::SliderValue(*slider, 90.0f, 1.0f).OnComplete([&] { ++completions; });
    GameObject* owner = box;
    // Both lambdas hold a raw pointer to the box. Passing the box as owner is what ties the tween
    // to its life, so that they are not called once it is gone.
    Tween value = Tweens::Float(
        *owner, [owner] { return owner->transform.localScale().y; },
        [owner](float v) { owner->transform.SetLocalScale(glm::vec3(1.0f, v, 1.0f)); }, 3.0f, 1.0f);
    world->Step(10);
    Destroy(box);
    Destroy(slider);
    world->Step();  // the destroys happen at the end of this frame
    world->Step(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(bar.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(tweens().activeCount(), 0u);
    EXPECT_EQ(completions, 0);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(world->log().entries().empty()) << world->log().entries().front().message;
}

TEST_F(TweenLifetime, TweensOfInactiveObjectsKeepRunning) {
    Tween t = Tweens::LocalPositionX(box->transform, 2.0f, 0.5f);
    box->SetActive(false);
    // 30 frames are the full 0.5 s, so the tween ran to its end on an object that was inactive
    // throughout.
    world->Step(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(X(), 2.0f);
}

TEST_F(TweenLifetime, OnCompleteFiresOnceAfterEveryTweenOfTheFrameHasMoved) {
    int completions = 0;
    float sliderSeenInCallback = -1.0f;
    Tweens::LocalPositionX(box->transform, 1.0f, 0.5f).OnComplete([&] {
        ++completions;
        sliderSeenInCallback = slider->value();
    });
    // Created later, so updated later in the same frame the first one completes.
    Tweens::SliderValue(*slider, 100.0f, 1.0f).SetEase(Ease::Linear);
    world->Step(30);
    EXPECT_EQ(completions, 1);
    // At frame 30 the linear slider tween stands at 50. A callback fired straight from the first
    // tween's update would still have seen the value of frame 29, about 48.3.
    EXPECT_EQ(sliderSeenInCallback, slider->value());
    world->Step(120);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenLifetime, CallbacksMayStartAndKillTweens) {
    Tween other = Tweens::SliderValue(*slider, 100.0f, 10.0f);
    // Declared outside the callback, which captures it by reference, so the handle can be checked
    // after the callback has returned.
    Tween chained;
    Tweens::LocalPositionX(box->transform, 1.0f, 0.5f).OnComplete([&] {
        other.Kill();
        chained = Tweens::LocalPositionX(box->transform, -1.0f, 0.5f);
    });
    world->Step(30);
    EXPECT_FALSE(other.IsActive());
    ASSERT_TRUE(chained.IsActive());
    EXPECT_EQ(X(), 1.0f);  // the chained tween begins next frame
    world->Step(30);
    EXPECT_FALSE(chained.IsActive());
    EXPECT_EQ(X(), -1.0f);
}

TEST_F(TweenLifetime, KillStopsWhereTheTweenIsAndSkipsTheCallback) {
    int completions = 0;
    Tween t = Tweens::SliderValue(*slider, 100.0f, 1.0f).OnComplete([&] { ++completions; });
    world->Step(30);
    const float reached = slider->value();
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    world->Step(60);
    EXPECT_EQ(slider->value(), reached);
    EXPECT_EQ(completions, 0);
    t.Kill();  // killing twice is harmless
}

TEST_F(TweenLifetime, KillWithCompleteJumpsToTheEndAndCallsBack) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // A yo-yo with an even loop count ends where it began, here at 10, and one with an odd count
    // ends on the target value.
    const Case cases[] = {{1, LoopType::Restart, 100.0f}, {2, LoopType::Yoyo, 10.0f}, {3, LoopType::Yoyo, 100.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        slider->SetValue(10.0f);
        int completions = 0;
        Tween t =
            Tweens::SliderValue(*slider, 100.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        // A tween reads its start value when it first runs, so these frames let it pick up the 10
        // that the two-loop case must return to.
        world->Step(5);
        t.Kill(true);
        EXPECT_EQ(slider->value(), c.end);
        EXPECT_EQ(completions, 1);  // at once, not at the next frame
        world->Step(60);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenLifetime, KillTweensOfStopsOnlyThatTarget) {
    Tween a = Tweens::LocalPositionX(box->transform, 1.0f, 1.0f);
    Tween b = Tweens::Scale(box->transform, glm::vec3(2.0f), 1.0f);
    Tween c = Tweens::SliderValue(*slider, 50.0f, 1.0f);
    // The count covers the position and the scale tween, both made from the box's transform. The
    // slider belongs to another object and keeps its tween.
    EXPECT_EQ(tweens().KillTweensOf(*box), 2);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    EXPECT_TRUE(c.IsActive());
}

TEST_F(TweenLifetime, AnOldHandleNeverReachesANewerTween) {
    Tween old = Tweens::SliderValue(*slider, 50.0f, 0.1f);
    // 0.1 s is 6 frames, so after 10 the first tween is finished and its handle stale.
    world->Step(10);
    ASSERT_FALSE(old.IsActive());
    Tween fresh = Tweens::SliderValue(*slider, 80.0f, 1.0f);  // may reuse the old slot
    old.Kill();
    // If this reached the newer tween, it would loop without end and still be active after the 60
    // frames below.
    old.SetEase(Ease::Linear).SetLoops(-1);
    EXPECT_TRUE(fresh.IsActive());
    world->Step(60);
    EXPECT_FALSE(fresh.IsActive());
    EXPECT_EQ(slider->value(), 80.0f);

    // A handle that never had a tween accepts the whole chain of calls and does nothing.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.SetEase(Ease::Linear).SetDelay(1.0f).From().OnComplete([] {}).Kill(true);
}

TEST_F(TweenLifetime, AThrowingSetterStopsItsTweenWithOneError) {
    int calls = 0;
    Tween t = Tweens::Float(
        *box, [] { return 0.0f; },
        [&](float) {
            ++calls;
            throw std::runtime_error("no such property");
        },
        1.0f, 1.0f);
    world->Step(30);
    EXPECT_FALSE(t.IsActive());
    // The setter fails on its first call and is not called again in the remaining frames, so one
    // fault gives one log entry and not one per frame.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(world->log().Count("no such property"), 1);
}

TEST_F(TweenLifetime, BadArgumentsStartNothingAndSayWhy) {
    Tween nanDuration = Tweens::SliderValue(*slider, 10.0f, std::nanf(""));
    EXPECT_FALSE(nanDuration.IsActive());
    EXPECT_TRUE(world->log().Contains("not a number"));

    Tween noSetter = Tweens::Float(
        *box, [] { return 0.0f; }, nullptr, 1.0f, 1.0f);
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_TRUE(world->log().Contains("getter and a setter"));

    // Three components do not fit a tween of a single coordinate. Only the SetFrom is refused: the
    // tween runs on, x has not jumped, and the count of 1 shows that the two refused tweens above
    // left nothing behind.
    Tween t = Tweens::LocalPositionX(box->transform, 1.0f, 1.0f).SetFrom(glm::vec3(1.0f));
    EXPECT_TRUE(world->log().Contains("SetFrom got a value with 3 components"));
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(tweens().activeCount(), 1u);
}
