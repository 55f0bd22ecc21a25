/*
 * Checks the power bar that decides how far and how high the enemy is knocked back, and the sweep
 * function that gives a bar position for a time. MakeBarScene builds a small world whose canvas
 * starts inactive, with one flight for the attack and one for the knock-back. The table-driven
 * test calls SetValue directly on that hidden bar and reads the results from endPoint, the
 * knock-back flight and the stored preferences. The other bar tests activate the canvas and let
 * world steps or a press stop the bar, so there the order of activation, stepping and pressing
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/flyBarMeter.h"
#include "game/run/flyBarSwing.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Prefs;

// Inputs of one launch. The distance grows with shownHealth / storedHealth and with barValue, so
// the defaults give 100 / 100 * 8 = 8 m at full power and 4 m at barValue 50.
struct BarSetup {
    int storedHealth = 100;
    float shownHealth = 100.0f;
    int storedBarAddValue = 1;
    float barValue = 50.0f;
};

// A power bar with its knock-back flight and target, beside an interface whose health display
// shows `shownHealth`. The bar starts hidden, as the level has it until the launch.
struct BarScene {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;
    flyBarMeter* meter = nullptr;
    // The two flights are told apart by isFly: the knock-back has it set, while the attack keeps
    // the default and is the one the meter starts through tS.
    TrajectoryScript* knockBack = nullptr;
    TrajectoryScript* attack = nullptr;
    engine::GameObject* endPoint = nullptr;
};

std::unique_ptr<BarScene> MakeBarScene(const BarSetup& setup) {
    auto made = std::make_unique<BarScene>();
    // The scene lambda writes through this reference. The BarScene lives on the heap, so its
    // address stays the same when the unique_ptr is returned.
    BarScene& out = *made;
    out.world = TestWorld::WithScene([&out, setup](engine::Scene& s) {
        Prefs::SetInt(PrefKeys::playerhealth, setup.storedHealth);
        Prefs::SetInt(PrefKeys::barAddValue, setup.storedBarAddValue);
        out.ui = s.Create("InGameUI")->AddComponent<InGameUI>();
        auto* shown = s.Create("healthShowSlider")->AddComponent<engine::Slider>();
        // The maximum has to leave room for the largest shown health in the cases, 400, and it is
        // set before the value.
        shown->SetMaxValue(1000.0f);
        shown->SetValue(setup.shownHealth);
        out.ui->healthShowSlider = shown;

        engine::GameObject* enemy = s.Create("enemy");
        out.knockBack = enemy->AddComponent<TrajectoryScript>();
        out.knockBack->isFly = true;
        out.attack = s.Create("launchZone")->AddComponent<TrajectoryScript>();
        // endPoint hangs under its own parent because the tests read its local position, which is
        // where the meter writes the distance.
        out.endPoint = s.Create("endPoint", s.Create("FlyEnd"));
        // The 99 is a marker no case expects, so a SetValue that leaves z alone fails. The uneven
        // x and y reveal a write that touches more than z.
        out.endPoint->transform.SetLocalPosition({0.5f, 0.25f, 99.0f});

        engine::GameObject* canvas = s.Create("flyBarCanvas");
        engine::GameObject* bar = s.Create("flyBar", canvas);
        out.meter = bar->AddComponent<flyBarMeter>();
        auto* slider = s.Create("barSlider", bar)->AddComponent<engine::Slider>();
        slider->SetMaxValue(100.0f);
        slider->SetValue(setup.barValue);
        out.meter->barSlider = slider;
        out.meter->tS = out.attack;
        out.meter->flyTS = out.knockBack;
        out.meter->endPoint = out.endPoint;
        // Hidden last, once the bar is fully wired. Tests that need the bar running activate this
        // canvas themselves.
        canvas->SetActive(false);
    });
    // The interface copies the stored health at creation; the fixture's value is what it read.
    out.ui->playerPrefHealth = setup.storedHealth;
    return made;
}

struct SetValueCase {
    const char* name;
    BarSetup setup;
    bool automatic;
    // With a full bar this is the distance before the power, capped at 30: 400 / 100 * 8 = 32 is
    // expected as 30.
    float distance;        // endPoint's local z afterwards
    // Picked from the distance before the power is applied. The automatic case ends at 0.8 m yet
    // expects 3, the height for 8 m, while a launch whose unpowered distance is 2 m expects 2.
    float arcHeight;       // the knock-back flight's trajectoryMaxHeight afterwards
    // Stored health 160 moves it from 1 to 2 and the full-bar distance from 8 to 9. At 320 the
    // result is the same, since one launch takes one step at most.
    int barAddValueAfter;  // stored afterwards
};

class FlyBarSetValueTest : public ::testing::TestWithParam<SetValueCase> {};

TEST_P(FlyBarSetValueTest, DistanceHeightAndBonusStep) {
    const SetValueCase& c = GetParam();
    auto scene = MakeBarScene(c.setup);
    // The canvas is still inactive, so the field is set by hand to match the stored value and does
    // not depend on the meter having started.
    scene->meter->barAddValue = c.setup.storedBarAddValue;
    scene->meter->SetValue(c.automatic);
    const glm::vec3 local = scene->endPoint->transform.localPosition();
    EXPECT_NEAR(local.z, c.distance, 1e-4f);
    // x and y must keep the values the scene gave them, because the power changes the distance
    // alone.
    EXPECT_FLOAT_EQ(local.x, 0.5f);
    EXPECT_FLOAT_EQ(local.y, 0.25f);
    EXPECT_FLOAT_EQ(scene->knockBack->trajectoryMaxHeight, c.arcHeight);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::barAddValue, 1), c.barAddValueAfter);
    // The field and the stored preference must agree after the launch, or the next bonus step
    // would start from a different number.
    EXPECT_EQ(scene->meter->barAddValue, c.barAddValueAfter);
    EXPECT_TRUE(scene->world->log().Contains("zVal is: "));
}

// Distances before the power: stored 100 and barAddValue 1 give shown / 100 * 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlyBarSetValueTest,
    ::testing::Values(SetValueCase{"HalfBarAtFullHealth", {100, 100.0f, 1, 50.0f}, false, 4.0f, 3.0f, 1},
                      SetValueCase{"AutomaticStopUsesPowerTen", {100, 100.0f, 1, 50.0f}, true, 0.8f, 3.0f, 1},
                      SetValueCase{"StoredHealthOfABonusStepRaisesIt", {160, 160.0f, 1, 100.0f}, false, 9.0f, 6.0f, 2},
                      SetValueCase{"OnlyOneBonusStepPerLaunch", {320, 320.0f, 1, 100.0f}, false, 9.0f, 6.0f, 2},
                      SetValueCase{"FullBarCappedAtThirty", {100, 400.0f, 1, 100.0f}, false, 30.0f, 3.0f, 1},
                      SetValueCase{"ShortDistanceGetsHeightTwo", {100, 25.0f, 1, 100.0f}, false, 2.0f, 2.0f, 1},
                      SetValueCase{"EighteenOrMoreGetsNine", {100, 250.0f, 1, 100.0f}, false, 20.0f, 9.0f, 1},
                      SetValueCase{"FourteenOrMoreGetsSeven", {100, 175.0f, 1, 100.0f}, false, 14.0f, 7.0f, 1},
                      SetValueCase{"NineOrMoreGetsSix", {100, 125.0f, 1, 100.0f}, false, 10.0f, 6.0f, 1},
                      SetValueCase{"BetweenThreeAndFourKeepsTheHeight", {100, 43.75f, 1, 100.0f}, false, 3.5f, 5.0f, 1},
                      SetValueCase{"NoStoredHealthKnocksNowhere", {0, 100.0f, 1, 100.0f}, false, 0.0f, 2.0f, 1}),
    [](const ::testing::TestParamInfo<SetValueCase>& param) { return std::string(param.param.name); });

TEST(FlyBarMeterTest, WithoutATapTheBarFiresItselfAfterSevenTenthsOfASecond) {
    auto scene = MakeBarScene({100, 100.0f, 1, 50.0f});
    engine::GameObject* canvas = scene->meter->gameObject().parent();
    canvas->SetActive(true);
    // The limit is 0.7 s, so the checks bracket it: still running at 0.65 s, stopped at 0.75 s.
    scene->world->StepSeconds(0.65f);
    EXPECT_FALSE(scene->meter->stopped());
    scene->world->StepSeconds(0.1f);
    EXPECT_TRUE(scene->meter->stopped());
    // The automatic stop ignores the slider's 50 and uses power 10: 8 * 10 / 100 = 0.8.
    EXPECT_NEAR(scene->endPoint->transform.localPosition().z, 0.8f, 1e-4f);
    // The bar is shrunk to nothing at the stop but its object stays active a little longer, until
    // the delayed attack start has happened.
    EXPECT_EQ(scene->meter->transform().localScale(), glm::vec3(0.0f));
    EXPECT_FALSE(scene->attack->startshooting);
    // The attack flight starts 0.15 s after the stop and the bar goes away.
    scene->world->StepSeconds(0.2f);
    EXPECT_TRUE(scene->attack->startshooting);
    EXPECT_FALSE(scene->meter->gameObject().activeSelf());
}

TEST(FlyBarMeterTest, ATapStopsTheBarWithItsOwnValueAndTheTimerThenDoesNothing) {
    auto scene = MakeBarScene({100, 100.0f, 1, 50.0f});
    scene->meter->gameObject().parent()->SetActive(true);
    // Lets the newly activated bar run before the press; two frames are far below the 0.7 s limit.
    scene->world->Step(2);
    scene->world->Press(270.0f, 300.0f);
    scene->world->Step(1);
    EXPECT_TRUE(scene->meter->stopped());
    // No swing moves the slider in this scene, so the tap reads 50 and gives 8 * 50 / 100 = 4.
    EXPECT_NEAR(scene->endPoint->transform.localPosition().z, 4.0f, 1e-4f);
    // Runs well past the 0.7 s limit. If the timer still fired, it would overwrite the distance
    // with 0.8.
    scene->world->StepSeconds(1.0f);
    EXPECT_NEAR(scene->endPoint->transform.localPosition().z, 4.0f, 1e-4f);
}

TEST(FlyBarMeterTest, TheTextShowsTheTruncatedPercentage) {
    // 57.9 separates truncation from rounding, which would show 58%.
    auto scene = MakeBarScene({100, 100.0f, 1, 57.9f});
    auto* text = scene->meter->gameObject().AddChild("barValue")->AddComponent<engine::Text>();
    // Assigned before the canvas is activated, so the meter has its text from its first running
    // frame.
    scene->meter->barValue = text;
    scene->meter->gameObject().parent()->SetActive(true);
    scene->world->Step(1);
    EXPECT_EQ(text->text, "57%");
}

// The second argument spans a sweep up and back. With 0.4 the value reaches 100 at 0.2, half of
// it, and has fallen to 50 again at 0.3.
TEST(FlyBarSwingTest, SweepsUpToAHundredAndBack) {
    EXPECT_FLOAT_EQ(flyBarSwing::ValueAt(0.0f, 0.4f), 0.0f);
    EXPECT_FLOAT_EQ(flyBarSwing::ValueAt(0.1f, 0.4f), 50.0f);
    EXPECT_FLOAT_EQ(flyBarSwing::ValueAt(0.2f, 0.4f), 100.0f);
    EXPECT_NEAR(flyBarSwing::ValueAt(0.3f, 0.4f), 50.0f, 1e-3f);
    // A sweep of length zero must yield 0 and not the result of a division by zero.
    EXPECT_FLOAT_EQ(flyBarSwing::ValueAt(1.0f, 0.0f), 0.0f);
}

}  // namespace
