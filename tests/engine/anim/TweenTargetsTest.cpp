/*
 * Checks which property each tween factory moves, where it starts from and what happens when
 * several tweens share one property. Tweens read their start on their first update unless From or
 * SetFrom gives another, and those two write it to the property at once. When tweens overlap, the
 * one created last has the final word in a frame, while the older ones keep running underneath.
 * The box hangs under an offset parent so that world and local coordinates differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/anim/TweenFixture.h"

using namespace engine;

namespace {

// Adds a parent 10 units along x above the box, and the UI and light components.
struct TweenTargets : TweenFixture {
    void SetUp() override {
        // The base has to run first: it creates the world and the box used below.
        TweenFixture::SetUp();
        GameObject* holder = world->scene().Create("Holder");
        holder->transform.SetLocalPosition({10.0f, 0.0f, 0.0f});
        // With false the box keeps its local position of zero, so it moves to world x 10 along
        // with its new parent.
        box->SetParent(holder, false);
        rect = world->scene().Create("Panel")->AddComponent<RectTransform>();
        image = world->scene().Create("Fill")->AddComponent<Image>();
        light = world->scene().Create("Sun")->AddComponent<Light>();
    }
    RectTransform* rect = nullptr;
    Image* image = nullptr;
    Light* light = nullptr;
};

}  // namespace

TEST_F(TweenTargets, EachTargetMovesItsOwnPropertyFromItsCurrentValue) {
    struct Case {
        const char* name;
        std::function<Tween(TweenTargets&)> start;
        std::function<float(TweenTargets&)> read;
        float startValue;
        float endValue;
    };
    // The cases share one scene and run in this order, so some start values come from earlier
    // cases. World x starts at 20 because the world position case left it there, and local y
    // starts at 0 because the local position case cleared the 2 set before it. Moving or removing
    // a case can change the start of those after it.
    const Case cases[] = {
        {"slider value", [](TweenTargets& f) { return Tweens::SliderValue(*f.slider, 40.0f, 1.0f); },
         [](TweenTargets& f) { return f.slider->value(); }, 0.0f, 40.0f},
        {"scale", [](TweenTargets& f) { return Tweens::Scale(f.box->transform, glm::vec3(3.0f), 1.0f); },
         [](TweenTargets& f) { return f.box->transform.localScale().z; }, 1.0f, 3.0f},
        {"world position",
         [](TweenTargets& f) {
             return Tweens::Position(f.box->transform, {20.0f, 2.0f, 0.0f}, 1.0f);
         },
         [](TweenTargets& f) { return f.box->transform.position().x; }, 10.0f, 20.0f},
        {"world x", [](TweenTargets& f) { return Tweens::PositionX(f.box->transform, 0.0f, 1.0f); },
         [](TweenTargets& f) { return f.box->transform.position().x; }, 20.0f, 0.0f},
        {"local position",
         [](TweenTargets& f) {
             return Tweens::LocalPosition(f.box->transform, {0.0f, 0.0f, 4.0f}, 1.0f);
         },
         [](TweenTargets& f) { return f.box->transform.localPosition().z; }, 0.0f, 4.0f},
        {"local y", [](TweenTargets& f) { return Tweens::LocalPositionY(f.box->transform, -2.0f, 1.0f); },
         [](TweenTargets& f) { return f.box->transform.localPosition().y; }, 0.0f, -2.0f},
        {"local rotation",
         [](TweenTargets& f) {
             return Tweens::LocalEulerAngles(f.box->transform, {0.0f, 90.0f, 0.0f}, 1.0f);
         },
         [](TweenTargets& f) { return f.box->transform.localEulerAngles().y; }, 0.0f, 90.0f},
        {"anchored x", [](TweenTargets& f) { return Tweens::AnchoredX(*f.rect, -74.0f, 1.0f); },
         [](TweenTargets& f) { return f.rect->anchoredPosition.x; }, 0.0f, -74.0f},
        {"fill amount", [](TweenTargets& f) { return Tweens::FillAmount(*f.image, 0.0f, 1.0f); },
         [](TweenTargets& f) { return f.image->fillAmount(); }, 1.0f, 0.0f},
        {"light intensity", [](TweenTargets& f) { return Tweens::Intensity(*f.light, 0.5f, 1.0f); },
         [](TweenTargets& f) { return f.light->intensity; }, 1.0f, 0.5f},
        {"any float",
         [](TweenTargets& f) {
             Light* l = f.light;
             return Tweens::Float(
                 *l, [l] { return l->range; }, [l](float v) { l->range = v; }, 30.0f, 1.0f);
         },
         [](TweenTargets& f) { return f.light->range; }, 10.0f, 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Linear, so that after half of the 60 frames each property stands at the plain mean of
        // start and end.
        Tween t = c.start(*this).SetEase(Ease::Linear);
        ASSERT_TRUE(t.IsActive());
        world->Step(30);
        EXPECT_NEAR(c.read(*this), (c.startValue + c.endValue) / 2.0f, 1e-3f);
        world->Step(30);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(c.read(*this), c.endValue, 1e-4f);
    }
}

TEST_F(TweenTargets, OneAxisTweensLeaveTheOtherCoordinatesAlone) {
    box->transform.SetPosition({10.0f, 2.0f, 3.0f});
    rect->anchoredPosition = {5.0f, 6.0f};
    Tweens::PositionZ(box->transform, -1.0f, 0.5f);
    // Runs together with the world z tween on the same transform. If either wrote back a whole
    // position, it could undo the other's axis. Local x 4 under the parent at 10 gives world x 14.
    Tweens::LocalPositionX(box->transform, 4.0f, 0.5f);
    Tweens::AnchoredY(*rect, -22.0f, 0.5f);
    world->Step(30);
    EXPECT_NEAR(box->transform.position().x, 14.0f, 1e-4f);
    EXPECT_NEAR(box->transform.position().y, 2.0f, 1e-4f);
    EXPECT_NEAR(box->transform.position().z, -1.0f, 1e-4f);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(5.0f, -22.0f));
}

TEST_F(TweenTargets, RotationTakesTheShortestArc) {
    box->transform.SetLocalEulerAngles({0.0f, 350.0f, 0.0f});
    Tweens::LocalEulerAngles(box->transform, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    world->Step(30);
    const glm::vec3 forward = box->transform.localRotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    // The short way from 350 to 10 degrees passes 0 at half time, where forward is +z. The long
    // way would pass 180 and give -1.
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f) << "went the long way round";
}

TEST_F(TweenTargets, FromStartsAtTheGivenValueAndEndsAtTheCurrentOne) {
    box->transform.SetLocalPosition({2.0f, 0.0f, 0.0f});
    // From turns the tween round: it now runs from 5 back to the 2 the box had, so half time gives
    // (5 + 2) / 2 = 3.5.
    Tween t = Tweens::LocalPositionX(box->transform, 5.0f, 1.0f).SetEase(Ease::Linear).From();
    EXPECT_EQ(X(), 5.0f);  // shown at once
    world->Step(30);
    EXPECT_NEAR(X(), 3.5f, 1e-4f);
    world->Step(30);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(X(), 2.0f);
}

TEST_F(TweenTargets, SetFromStartsAtTheValueAndEndsAtTheGivenEnd) {
    slider->SetValue(50.0f);
    // Start and end would both be 50 without SetFrom. The delay takes 30 frames and the tween 60,
    // so the 29 and 61 frames below stop one frame before the delay is over and then exactly at
    // the end.
    Tween t = Tweens::SliderValue(*slider, 50.0f, 1.0f).SetEase(Ease::OutElastic).SetFrom(30.0f).SetDelay(0.5f);
    EXPECT_EQ(slider->value(), 30.0f);
    world->Step(29);
    EXPECT_EQ(slider->value(), 30.0f);  // held through the delay
    world->Step(61);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(slider->value(), 50.0f);

    box->transform.SetLocalScale(glm::vec3(1.0f));
    Tweens::Scale(box->transform, glm::vec3(1.0f), 1.0f).SetFrom(glm::vec3(0.5f));
    EXPECT_EQ(box->transform.localScale(), glm::vec3(0.5f));
}

TEST_F(TweenTargets, TheLaterOfTwoTweensOnOnePropertyWins) {
    Tween first = Tweens::LocalPositionX(box->transform, 10.0f, 1.0f).SetEase(Ease::Linear);
    Tween second = Tweens::LocalPositionX(box->transform, -10.0f, 0.5f).SetEase(Ease::Linear);
    world->Step(15);
    // The second read its start after the first had written frame one.
    const float secondStart = 10.0f / 60.0f;
    EXPECT_NEAR(X(), secondStart + (-10.0f - secondStart) * 0.5f, 1e-4f);
    world->Step(15);
    EXPECT_EQ(X(), -10.0f);
    EXPECT_FALSE(second.IsActive());
    // The first tween kept counting from its own start of 0 while it was overwritten: 45 of 60
    // frames give 7.5.
    world->Step(15);  // the first is alone again, still on its own course
    EXPECT_TRUE(first.IsActive());
    EXPECT_NEAR(X(), 7.5f, 1e-4f);
}

TEST_F(TweenTargets, TheNewestWinsEvenWhenItReusesAFinishedTweensPlace) {
    Tween quick = Tweens::SliderValue(*slider, 10.0f, 0.05f);
    Tweens::LocalPositionX(box->transform, 10.0f, 1.0f);
    Tweens::LocalPositionX(box->transform, -10.0f, 1.0f);
    // 0.05 s is 3 frames, so the slider tween is done and its place is free for the next one.
    world->Step(5);
    ASSERT_FALSE(quick.IsActive());
    // If tweens ran in the order of their places, this one could run before the two older ones,
    // which are still active, and be overwritten by them.
    Tween newest = Tweens::LocalPositionX(box->transform, 50.0f, 0.5f).SetEase(Ease::Linear);
    world->Step(30);
    EXPECT_FALSE(newest.IsActive());
    EXPECT_EQ(X(), 50.0f);
}

TEST_F(TweenTargets, ANewTweenEachFrameFollowsFromWhereThePropertyIs) {
    // A chase: every frame a fresh tween towards the goal starts from the current value.
    float previous = X();
    for (int i = 0; i < 60; ++i) {
        // Nothing kills the earlier tweens, so they pile up on the same coordinate. Each new one
        // covers only a small part of the remaining gap in its first frame, which is why x keeps
        // rising without reaching 11.
        Tweens::PositionX(box->transform, 11.0f, 1.0f);
        world->Step();
        EXPECT_GT(box->transform.position().x, previous + 1e-6f);
        EXPECT_LT(box->transform.position().x, 11.0f);
        previous = box->transform.position().x;
    }
}
