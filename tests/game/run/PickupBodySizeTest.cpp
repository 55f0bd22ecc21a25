/*
 * Sends the runner twice through one pickup or gate and checks its health after each pass. AddItem
 * places the item for the case and the test sets the gate steps on the level manager before the
 * first pass. The second pass separates the two families: a burger, cucumber or wall counts once,
 * while green and red gates count again each time.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/Gamemanager.h"
#include "game/run/gates.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

constexpr glm::vec3 kItemAt{0.0f, 0.0f, 5.0f};

enum class Kind { burger, cucumber, wall, greenGate, redGate, closeGate };

void AddItem(Scene& s, Kind kind) {
    if (kind == Kind::burger) {
        AddTestBurger(s, kItemAt)->increamentValue = 10.0f;
        return;
    }
    // A wall is a Cucumber with isWall set. Both get the same step of 5, so the wall's larger cost
    // comes from the component, not from this setup.
    if (kind == Kind::cucumber || kind == Kind::wall) {
        Cucumber* cucumber = AddTestCucumber(s, kItemAt);
        cucumber->increamentValue = 5.0f;
        cucumber->isWall = kind == Kind::wall;
        return;
    }
    GameObject* object = s.Create("gate");
    object->transform.SetPosition(kItemAt);
    auto* trigger = object->AddComponent<BoxCollider>();
    trigger->SetSize({2.8f, 3.0f, 0.3f});
    // Half the height of 3, so the trigger stands on the ground where the runner passes.
    trigger->SetCenter({0.0f, 1.5f, 0.0f});
    trigger->SetIsTrigger(true);
    auto* gate = object->AddComponent<gates>();
    gate->type = kind == Kind::greenGate ? gates::color::Green
                 : kind == Kind::redGate ? gates::color::Red
                                         : gates::color::Close;
}

struct BodyCase {
    const char* name;
    Kind kind;
    float afterOnePass;
    float afterTwoPasses;
};

class PickupBodySize : public ::testing::TestWithParam<BodyCase> {
protected:
    // Pickups keep their random choice in static members, which would otherwise carry over from
    // one test to the next.
    void SetUp() override { ResetPickupChoice(); }
};

}  // namespace

// The runner starts with health 50 of a stored 100; a burger is worth 10, a cucumber 5, and the
// level manager's steps for the gates are 5 and 5.
TEST_P(PickupBodySize, EachPassChangesTheRunnerAsItsKindSays) {
    const BodyCase& c = GetParam();
    auto scene = PickupTestScene::Build({{}, [&](Scene& s) {
                                             s.Create("Level Manager")->AddComponent<Gamemanager>();
                                             AddItem(s, c.kind);
                                         }});
    // Instance belongs to the manager created during Build, so the steps can be set only now, and
    // they must be in place before the runner reaches a gate.
    Gamemanager::Instance->Burgervalue = 5.0f;
    Gamemanager::Instance->cucumbervalue = 5.0f;
    scene.MoveRunnerTo(kItemAt);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, c.afterOnePass);
    // Out and back in within the shrink's 0.3 s.
    scene.MoveRunnerTo(kRunnerAway);
    // A taken pickup may still be there at this point, so this entry checks that it does not count
    // twice.
    scene.MoveRunnerTo(kItemAt);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, c.afterTwoPasses);
}

// From 50: the burger gives 50 + 10 = 60, the cucumber 50 - 5 = 45 and the wall 50 - 4 * 5 = 30,
// all unchanged by the second pass. Green adds 2 * 5 per pass (60, then 70) and red takes 2 * 5
// (40, then 30).
INSTANTIATE_TEST_SUITE_P(Kinds, PickupBodySize,
                         ::testing::Values(BodyCase{"BurgerAddsItsStepOnce", Kind::burger, 60.0f, 60.0f},
                                           BodyCase{"CucumberTakesItsStepOnce", Kind::cucumber, 45.0f, 45.0f},
                                           BodyCase{"WallTakesFourStepsOnce", Kind::wall, 30.0f, 30.0f},
                                           BodyCase{"GreenGateAddsTwoBurgersEachPass", Kind::greenGate, 60.0f, 70.0f},
                                           BodyCase{"RedGateTakesTwoCucumbersEachPass", Kind::redGate, 40.0f, 30.0f},
                                           BodyCase{"ClosingGateChangesNothing", Kind::closeGate, 50.0f, 50.0f}),
                         [](const auto& tp) { return std::string(tp.param.name); });
