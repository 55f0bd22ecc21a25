/*
 * Checks how the runner's health value, body slider and health display react to food steps,
 * treadmills and shakes, and how the body value drives the fat blend shape. The three numbers move
 * differently: the health value changes at once, the body slider springs or deflates, and the
 * display follows in a tween. The tests therefore read some values right after the call and others
 * once enough time has passed. Each test builds its own scene, with options for stored health,
 * starting value and gender.
 */
#include <gtest/gtest.h>

#include "tests/game/run/RunnerTestScene.h"

namespace {

enum class Step { add, subtract };

// One step with the values expected right after it and at rest. storedHealth sets how large the
// body can get, which also changes the size of the jiggle.
struct BodyCase {
    const char* name;
    int storedHealth;
    float start;  // health value and body value before the step
    Step step;
    float amount;
    float healthAfter;    // health value at once
    float jiggleFrom;     // body value shown at once (the spring's start)
    float bodyAtRest;     // body value once the spring settles
    float displayAtRest;  // health display after its tween
};

class RunnerBodyStepTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(RunnerBodyStepTest, HealthBodyAndDisplayFollowTheStep) {
    const BodyCase c = GetParam();
    RunnerTestScene::Options options;
    options.storedHealth = c.storedHealth;
    options.startValue = c.start;
    auto scene = RunnerTestScene::Build(options);
    Walking_Player& runner = *scene.runner;
    if (c.step == Step::add)
        runner.BendIncreament(c.amount);
    else
        runner.BendDecreament(c.amount);

    // Health and the start of the spring are read before any frame runs, as both are set within
    // the call itself.
    EXPECT_FLOAT_EQ(runner.playersliderValue, c.healthAfter);
    EXPECT_NEAR(runner.bodyValue(), c.jiggleFrom, 1e-3f);
    // Leaves time for the spring, the deflation of 0.8 s and the display's tween to end.
    scene.world->StepSeconds(1.1f);
    EXPECT_NEAR(runner.bodyValue(), c.bodyAtRest, 1e-3f);
    EXPECT_NEAR(scene.ui->healthShowSlider->value(), c.displayAtRest, 1e-3f);
}

// The spring starts on the far side of the new value: 40 + 10 = 50 starts at 30, and 12 - 5 = 7
// starts at 27. At the top it is counted from the unclamped sum, 105 - 20 = 85. With 250 stored
// the offsets grow: 110 starts at 50 and 90 at 120. When 8 - 5 = 3 is left, which is no more than
// the step of 5, the body shrinks from 3 to 0 without a spring.
INSTANTIATE_TEST_SUITE_P(Steps, RunnerBodyStepTest,
                         ::testing::Values(
                             // 105 is clamped by both sliders.
                             BodyCase{"BurgerAtTheTop", 100, 95.0f, Step::add, 10.0f, 100.0f, 85.0f, 100.0f, 100.0f},
                             BodyCase{"BurgerMidway", 100, 40.0f, Step::add, 10.0f, 50.0f, 30.0f, 50.0f, 50.0f},
                             BodyCase{"CucumberJiggles", 100, 12.0f, Step::subtract, 5.0f, 7.0f, 27.0f, 7.0f, 7.0f},
                             // No more body than the step: it deflates while the health value stays.
                             BodyCase{"CucumberDeflates", 100, 8.0f, Step::subtract, 5.0f, 3.0f, 3.0f, 0.0f, 3.0f},
                             BodyCase{"CucumberBelowZero", 100, 3.0f, Step::subtract, 5.0f, 0.0f, 0.0f, 0.0f, 0.0f},
                             BodyCase{"BigBodyBurger", 250, 100.0f, Step::add, 10.0f, 110.0f, 50.0f, 110.0f, 110.0f},
                             BodyCase{"BigBodyCucumber", 250, 100.0f, Step::subtract, 10.0f, 90.0f, 120.0f, 90.0f,
                                      90.0f}),
                         [](const ::testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.name); });

TEST(RunnerBodyTest, TheDeflationTakesEightTenthsOfASecond) {
    RunnerTestScene::Options options;
    options.startValue = 8.0f;
    auto scene = RunnerTestScene::Build(options);
    scene.runner->BendDecreament(5.0f);
    scene.world->Step(1);
    // After one frame the body must lie strictly between its start at 3 and its end at 0, which
    // shows that it shrinks gradually.
    EXPECT_GT(scene.runner->bodyValue(), 0.0f);
    EXPECT_LT(scene.runner->bodyValue(), 3.0f);
    scene.world->StepSeconds(0.8f);
    EXPECT_NEAR(scene.runner->bodyValue(), 0.0f, 1e-3f);
}

TEST(RunnerBodyTest, ATreadmillSetsAllThreeAtOnceOnlyForAPositiveValue) {
    auto scene = RunnerTestScene::Build();
    // A value of zero is logged as received but changes nothing, so the health value stays at the
    // default start of 20.
    scene.runner->BendThreadMillDecreament(0.0f);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, 20.0f);
    EXPECT_TRUE(scene.world->log().Contains("StartVal is : 0"));
    EXPECT_FALSE(scene.world->log().Contains("reducedVal is : "));
    // A positive value is the new level itself, not an amount to take off: 20 becomes 12.5 and not
    // 7.5. All three numbers are read without a frame in between, as there is no spring or tween
    // here.
    scene.runner->BendThreadMillDecreament(12.5f);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, 12.5f);
    EXPECT_FLOAT_EQ(scene.runner->bodyValue(), 12.5f);
    EXPECT_FLOAT_EQ(scene.ui->healthShowSlider->value(), 12.5f);
    EXPECT_TRUE(scene.world->log().Contains("reducedVal is : 12.5"));
}

TEST(RunnerBodyTest, TheUpgradeJiggleComesBackToTwenty) {
    auto scene = RunnerTestScene::Build();
    scene.runner->ShopButtShake(5.0f);
    EXPECT_FLOAT_EQ(scene.runner->bodyValue(), 0.0f) << "from 20 below, clamped at the minimum";
    // At 0.5 s the jiggle is still under way; at 1.1 s in total it must have settled exactly on
    // 20.
    scene.world->StepSeconds(0.5f);
    EXPECT_NE(scene.runner->bodyValue(), 20.0f);
    scene.world->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(scene.runner->bodyValue(), 20.0f);
}

TEST(RunnerBodyTest, ThePowerBarWobbleEndsWhereItBeganAndKeepsTheRaisedMaximum) {
    RunnerTestScene::Options options;
    options.startValue = 50.0f;
    auto scene = RunnerTestScene::Build(options);
    scene.runner->FlyButtShake();
    // The maximum rises from 100 to 110 at the call, which gives the wobble room above a full
    // body, and it is not lowered again afterwards.
    EXPECT_FLOAT_EQ(scene.runner->slider->maxValue(), 110.0f);
    scene.world->Step(2);
    // The wobble first goes above the starting 50, then returns to it within the next 0.3 s.
    EXPECT_GT(scene.runner->bodyValue(), 50.0f);
    scene.world->StepSeconds(0.3f);
    EXPECT_NEAR(scene.runner->bodyValue(), 50.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scene.runner->slider->maxValue(), 110.0f);
}

// The stored values and body value for one runner, with the weight its blend shape should reach.
struct BlendCase {
    const char* name;
    int gender;  // stored "genders": 0 girl, 1 boy
    int storedHealth;
    int storedExtra;
    float body;
    float weight;
};

class RunnerBlendTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(RunnerBlendTest, TheFatShapeFollowsTheBodyValue) {
    const BlendCase c = GetParam();
    RunnerTestScene::Options options;
    options.gender = c.gender;
    options.storedHealth = c.storedHealth;
    options.storedExtraHealth = c.storedExtra;
    options.startValue = c.body;
    auto scene = RunnerTestScene::Build(options);
    // The weight is read after a frame has run with the new body value.
    scene.world->Step(1);
    EXPECT_NEAR(scene.mesh->GetBlendShapeWeight(0), c.weight, 1e-3f);
}

// The girl's weight is the body value less the stored extra, so it can pass 100. The boy's is the
// body's share of the stored health: 65 of 130 gives 50, and a full 130 gives 100. Without
// upgrades both rules agree, as a body of 20 gives 20 either way.
INSTANTIATE_TEST_SUITE_P(Bodies, RunnerBlendTest,
                         ::testing::Values(BlendCase{"GirlStart", 0, 100, 0, 20.0f, 20.0f},
                                           BlendCase{"GirlFull", 0, 100, 0, 100.0f, 100.0f},
                                           // Two upgrades: 130 - 26 = 104 at a full body, above 100 for the girl.
                                           BlendCase{"GirlUpgradedFull", 0, 130, 26, 130.0f, 104.0f},
                                           BlendCase{"BoyUpgradedFull", 1, 130, 26, 130.0f, 100.0f},
                                           BlendCase{"BoyUpgradedHalf", 1, 130, 26, 65.0f, 50.0f},
                                           BlendCase{"BoyStart", 1, 100, 0, 20.0f, 20.0f}),
                         [](const ::testing::TestParamInfo<BlendCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
