/*
 * Checks what a gate shows at scene start and which animators it switches on when the runner
 * passes. WithGate places one gate through the track item path and collects its parts; PassGate
 * moves the runner in and out again. Green and red gates play their own animation, while a closing
 * gate plays its doors, and this must repeat on each of the two passes tested.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/TextMesh.h"
#include "game/run/Gamemanager.h"
#include "game/run/gates.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

constexpr glm::vec3 kGateAt{0.0f, 0.0f, 5.0f};

// Owns the scene and keeps plain pointers into it, so they are valid only as long as this struct's
// scene lives.
struct GateScene {
    PickupTestScene scene;
    gates* gate = nullptr;
    Animator* own = nullptr;
    std::vector<Animator*> doors;
    GameObject* displays = nullptr;
    TextMesh* title = nullptr;
};

// The default names match display indexes 0 and 1. An index such as 5 has neither an object nor a
// name.
GateScene WithGate(gates::color type, int objNo = 0, std::vector<std::string> names = {"+2 Burgers", "+4 Burgers"}) {
    GateScene out;
    TrackItem item = MakeItem(TrackItemType::gate, kGateAt);
    // The cast carries the number across, so both enums must give the same kinds the same values.
    item.gate.type = static_cast<GateType>(type);
    item.gate.objNo = objNo;
    item.gate.Names = std::move(names);
    out.scene =
        PickupTestScene::Build({{}, [&](Scene& s) { out.gate = PlaceTrackItem(s, item)->GetComponent<gates>(); }});
    // Read after Build returns, because its callback is what sets out.gate.
    out.own = out.gate->objAnim.get();
    for (const Ref<Animator>& door : out.gate->anim) out.doors.push_back(door.get());
    out.displays = out.gate->objParent.get();
    out.title = out.gate->title.get();
    // The level manager's own steps ran at scene start; the gate reads the values when passed.
    Gamemanager::Instance->Burgervalue = 5.0f;
    Gamemanager::Instance->cucumbervalue = 5.0f;
    return out;
}

void PassGate(PickupTestScene& scene) {
    scene.MoveRunnerTo(kGateAt);
    // Moving away ends the contact, so the next call counts as a new entry.
    scene.MoveRunnerTo(kRunnerAway);
}

}  // namespace

TEST(GateStart, ShowsTheChosenDisplayAndItsName) {
    GateScene g = WithGate(gates::color::Green, 1);
    EXPECT_FALSE(g.displays->child(0)->activeSelf());
    EXPECT_TRUE(g.displays->child(1)->activeSelf());
    EXPECT_EQ(g.title->text, "+4 Burgers");
}

TEST(GateStart, ADisplayIndexWithoutObjectIsReportedAndSkipped) {
    GateScene g = WithGate(gates::color::Red, 5);
    // The bad index must produce its own message, without a general failure in the log, and leave
    // the title empty.
    EXPECT_TRUE(g.scene.world->log().Contains("display object 5 missing"));
    EXPECT_FALSE(g.scene.world->log().Contains("failed"));
    EXPECT_EQ(g.title->text, "");
}

struct PassCase {
    const char* name;
    gates::color type;
    // Whether the gate's own animator should be on after a pass; in the listed kinds it is the
    // opposite of doors.
    bool ownAnimation;
    bool doors;
};

class GatePass : public ::testing::TestWithParam<PassCase> {};

TEST_P(GatePass, StartsItsAnimationsOnEveryPass) {
    const PassCase& c = GetParam();
    GateScene g = WithGate(c.type);
    // Starts disabled, so a later enabled state must come from the pass.
    EXPECT_FALSE(g.own->enabled());
    PassGate(g.scene);
    EXPECT_EQ(g.own->enabled(), c.ownAnimation);
    for (Animator* door : g.doors) EXPECT_EQ(door->enabled(), c.doors);
    // A second pass finds them on again after the scene switched them off.
    g.own->SetEnabled(false);
    // Switched off by hand so that the second check cannot succeed on what the first pass left
    // behind.
    for (Animator* door : g.doors) door->SetEnabled(false);
    PassGate(g.scene);
    EXPECT_EQ(g.own->enabled(), c.ownAnimation);
    for (Animator* door : g.doors) EXPECT_EQ(door->enabled(), c.doors);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GatePass,
                         ::testing::Values(PassCase{"Green", gates::color::Green, true, false},
                                           PassCase{"Red", gates::color::Red, true, false},
                                           PassCase{"Close", gates::color::Close, false, true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(GatePassOthers, OnlyTheRunnerOpensAGate) {
    // A closing gate is used because its doors do start for a tagged runner, which makes their
    // staying off meaningful.
    GateScene g = WithGate(gates::color::Close);
    // The same object takes the same path; the tag is the one difference, so the gate must
    // recognise the runner by it.
    g.scene.runnerObject->tag = "Untagged";
    PassGate(g.scene);
    for (Animator* door : g.doors) EXPECT_FALSE(door->enabled());
}
