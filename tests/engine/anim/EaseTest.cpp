/*
 * Checks the easing curves twice: as plain functions through EaseValue, and as they drive real
 * tweens. The curve tests allow a small rounding error at both ends, while the tween tests demand
 * the exact end value. The tween tests use the shared fixture's box and slider.
 */
#include <gtest/gtest.h>

#include "engine/anim/Ease.h"
#include "tests/engine/anim/TweenFixture.h"

using namespace engine;

namespace {

// The loops below cover just what is listed here, so a new ease has to be added by hand.
const Ease kAllEases[] = {Ease::Linear,  Ease::InQuad,     Ease::OutQuad,   Ease::InOutQuad,
                          Ease::OutBack, Ease::OutElastic, Ease::OutBounce, Ease::InOutBounce};

}  // namespace

TEST(EaseCurve, StartsAtZeroAndEndsAtOne) {
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_NEAR(EaseValue(ease, 0.0f), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(ease, 1.0f), 1.0f, 1e-5f);
    }
}

TEST(EaseCurve, HasItsShapeInBetween) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InOutBounce is built from OutBounce at half size: at 0.25 it gives (1 - 0.765625) / 2 =
    // 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::OutBack, 0.5f, 1.0876975f},  // overshoots, then settles
        {Ease::OutElastic, 0.1f, 1.25f},                                        // springs past the end early
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << "at t = " << c.t;
    }
}

using EaseTween = TweenFixture;

TEST_F(EaseTween, EveryEaseEndsExactlyOnTheEndValue) {
    const glm::vec3 end{0.3f, -1.7f, 2.9f};
    const float sliderEnd = 61.7f;
    for (Ease ease : kAllEases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Back to zero for each ease; otherwise the box and slider would already stand on their
        // end values and prove nothing.
        box->transform.SetLocalPosition(glm::vec3(0.0f));
        slider->SetValue(0.0f);
        Tween a = Tweens::LocalPosition(box->transform, end, 0.5f).SetEase(ease);
        Tween b = Tweens::SliderValue(*slider, sliderEnd, 0.5f).SetEase(ease);
        world->Step(30);
        EXPECT_FALSE(a.IsActive());
        EXPECT_FALSE(b.IsActive());
        EXPECT_EQ(box->transform.localPosition(), end);
        EXPECT_EQ(slider->value(), sliderEnd);
    }
}

TEST_F(EaseTween, DefaultEaseIsOutQuadWithItsMidpointAtThreeQuarters) {
    // With no SetEase call the default applies: 1 - 0.5 * 0.5 = 0.75 at half time, where a linear
    // tween would show 50.
    Tweens::SliderValue(*slider, 100.0f, 1.0f);
    world->Step(30);  // half the duration
    EXPECT_NEAR(slider->value(), 75.0f, 0.01f);
    world->Step(30);
    EXPECT_EQ(slider->value(), 100.0f);
}
