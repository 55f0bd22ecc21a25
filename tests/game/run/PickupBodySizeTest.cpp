/*
 * Checks how much each kind of pickup or gate changes the runner's health value when it is touched
 * twice in quick succession. Each case names a kind and the two expected values; AddItem places
 * the item while the level is built, SetSteps then fixes the step sizes, and the test moves the
 * runner in, out and in again. Fixed steps keep the expected numbers independent of the values the
 * level itself hands out.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/Gamemanager.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

constexpr glm::vec3 kItemAt{0.0f, 0.0f, 5.0f};

enum class Kind { burger, cucumber, wall, greenGate, redGate, closeGate };

// The level manager hands every pickup its step at scene start; the test's steps come after.
void AddItem(Scene& s, Kind kind) {
    if (kind == Kind::burger) {
        AddTestBurger(s, kItemAt);
    } else if (kind == Kind::cucumber) {
        AddTestCucumber(s, kItemAt);
    } else if (kind == Kind::wall) {
        AddTestCucumberWall(s, kItemAt);
    } else {
        TrackItem gate = MakeItem(TrackItemType::gate, kItemAt);
        gate.gate.type = kind == Kind::greenGate ? GateType::Green
                         : kind == Kind::redGate ? GateType::Red
                                                 : GateType::Close;
        PlaceTrackItem(s, gate);
    }
}

// Call it only after the scene is built, because the start of the level writes its own steps over
// earlier ones. A wall is a Cucumber too and gets the same 5 here; its factor of four is applied
// at the touch.
void SetSteps(Kind kind) {
    if (kind == Kind::burger) FindObjectOfType<Burger>()->increamentValue = 10.0f;
    if (kind == Kind::cucumber || kind == Kind::wall) FindObjectOfType<Cucumber>()->increamentValue = 5.0f;
    Gamemanager::Instance->Burgervalue = 5.0f;
    Gamemanager::Instance->cucumbervalue = 5.0f;
}

struct BodyCase {
    const char* name;
    Kind kind;
    float afterOnePass;
    float afterTwoPasses;
};

class PickupBodySize : public ::testing::TestWithParam<BodyCase> {
protected:
    void SetUp() override { ResetPickupChoice(); }
};

}  // namespace

// The runner starts with health 50 of a stored 100; a burger is worth 10, a cucumber 5, and the
// level manager's steps for the gates are 5 and 5.
TEST_P(PickupBodySize, EachPassChangesTheRunnerAsItsKindSays) {
    const BodyCase& c = GetParam();
    auto scene = PickupTestScene::Build({{}, [&](Scene& s) { AddItem(s, c.kind); }});
    SetSteps(c.kind);
    scene.MoveRunnerTo(kItemAt);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, c.afterOnePass);
    // Out and back in within the shrink's 0.3 s.
    scene.MoveRunnerTo(kRunnerAway);
    // The burger and cucumber still exist at this point, so the second touch really reaches them
    // and has to be ignored.
    scene.MoveRunnerTo(kItemAt);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, c.afterTwoPasses);
}

// From 50, the wall takes 4 x 5 = 20 and leaves 30, with no more on the second pass. A gate acts
// on each pass with twice its step of 5: green gives 60 then 70, red 40 then 30.
INSTANTIATE_TEST_SUITE_P(Kinds, PickupBodySize,
                         ::testing::Values(BodyCase{"BurgerAddsItsStepOnce", Kind::burger, 60.0f, 60.0f},
                                           BodyCase{"CucumberTakesItsStepOnce", Kind::cucumber, 45.0f, 45.0f},
                                           BodyCase{"WallTakesFourStepsOnce", Kind::wall, 30.0f, 30.0f},
                                           BodyCase{"GreenGateAddsTwoBurgersEachPass", Kind::greenGate, 60.0f, 70.0f},
                                           BodyCase{"RedGateTakesTwoCucumbersEachPass", Kind::redGate, 40.0f, 30.0f},
                                           BodyCase{"ClosingGateChangesNothing", Kind::closeGate, 50.0f, 50.0f}),
                         [](const auto& tp) { return std::string(tp.param.name); });
