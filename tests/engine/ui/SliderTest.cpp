/*
 * Checks that a slider's value stays within its bounds, whether the value or a bound is written,
 * and that NaN is turned away. The bounds can be set one at a time, so the order of the setters
 * matters and the tests choose it with care.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/ui/Slider.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Hands the world to the caller, who must keep it while using the returned slider.
Slider* MakeSlider(std::unique_ptr<TestWorld>& world) {
    Slider* slider = nullptr;
    world = TestWorld::WithScene([&](Scene& s) { slider = s.Create("bar")->AddComponent<Slider>(); });
    return slider;
}

}  // namespace

TEST(Slider, SetValueClampsIntoTheBounds) {
    struct Case {
        float min, max, written, expected;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.5f, 0.5f},         // inside
        {0.0f, 1.0f, 2.0f, 1.0f},         // above
        {0.0f, 1.0f, -1.0f, 0.0f},        // below
        {0.0f, 0.9f, 1.0f, 0.9f},         // a loading bar capped below one
        {20.0f, 100.0f, 105.0f, 100.0f},  // a burger past full health
        {20.0f, 100.0f, 5.0f, 20.0f},     // under a raised minimum
        {-50.0f, -10.0f, 0.0f, -10.0f},   // negative range
        {10.0f, 10.0f, 3.0f, 10.0f},      // equal bounds: one possible value
        {10.0f, 5.0f, 7.0f, 10.0f},       // crossed bounds: the minimum wins
    };
    std::unique_ptr<TestWorld> w;
    Slider* slider = MakeSlider(w);
    for (const Case& c : cases) {
        // The slider is reused, so the previous case's bounds are still in place. Lowering the
        // minimum first keeps the new maximum from crossing it, as -10 would cross the 20 left by
        // the case before.
        slider->SetMinValue(-1000.0f);
        slider->SetMaxValue(c.max);
        slider->SetMinValue(c.min);
        slider->SetValue(c.written);
        EXPECT_EQ(slider->value(), c.expected) << "bounds [" << c.min << ", " << c.max << "], wrote " << c.written;
    }
}

TEST(Slider, MovingABoundReclampsTheValueAndDoesNotRestoreIt) {
    std::unique_ptr<TestWorld> w;
    Slider* slider = MakeSlider(w);
    slider->SetMaxValue(100.0f);
    slider->SetValue(80.0f);
    slider->SetMaxValue(50.0f);
    EXPECT_EQ(slider->value(), 50.0f);
    slider->SetMaxValue(100.0f);
    EXPECT_EQ(slider->value(), 50.0f) << "raising the maximum again keeps the clamped value";

    // A raised minimum pushes the value up from 50 to 60, and lowering it again leaves it there,
    // just as with the maximum.
    slider->SetMinValue(60.0f);
    EXPECT_EQ(slider->value(), 60.0f);
    slider->SetMinValue(0.0f);
    EXPECT_EQ(slider->value(), 60.0f);
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 100.0f);
}

TEST(Slider, NormalizedValueIsThePositionBetweenTheBounds) {
    std::unique_ptr<TestWorld> w;
    Slider* slider = MakeSlider(w);
    // The maximum goes first, because a new slider ends at 1 and a minimum of 20 would cross that.
    // Then 70 lies at (70 - 20) / (120 - 20) = 0.5.
    slider->SetMaxValue(120.0f);
    slider->SetMinValue(20.0f);
    slider->SetValue(70.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    slider->SetValue(120.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
    // The value is pulled down to 20 as well, so the plain formula would be 0 / 0.
    slider->SetMaxValue(20.0f);
    EXPECT_EQ(slider->normalizedValue(), 0.0f) << "equal bounds must not divide by zero";
}

TEST(Slider, NaNIsRefusedWithAWarningAndChangesNothing) {
    std::unique_ptr<TestWorld> w;
    Slider* slider = MakeSlider(w);
    slider->SetValue(0.25f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    slider->SetValue(nan);
    slider->SetMaxValue(nan);
    slider->SetMinValue(nan);
    EXPECT_EQ(slider->value(), 0.25f);
    EXPECT_EQ(slider->minValue(), 0.0f);
    EXPECT_EQ(slider->maxValue(), 1.0f);
    // One warning for each of the three refused writes, naming the object.
    EXPECT_EQ(w->log().Count("Slider bar"), 3);
}
