/*
 * Runs small scenes in a TestWorld, steps the physics, and compares what the TriggerLog components
 * recorded with the exact enter and exit sequence expected. Each scene lambda stores raw component
 * pointers in a Course or in locals, and the assertions read them after stepping, so the world has
 * to outlive those reads. The parameterised test sends several runner builds through one static
 * gate, and the single tests vary which side moves, which side is the trigger and who listens. The
 * ParkedInGate tests start from a ball already inside the gate and then change one side. Exact
 * list comparison means a repeated, missing or reordered event fails.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using physics_test::StepMover;
using physics_test::TriggerLog;
using Events = std::vector<std::string>;

namespace {

// A trigger box two units wide around z = 5, and a runner that starts at z = 0.
struct Course {
    // Borrowed pointers to components that live in the scene. They stay null until the scene
    // lambda fills them and must not be read once the owning object is destroyed.
    TriggerLog* gateLog = nullptr;
    TriggerLog* gateSecondLog = nullptr;
    TriggerLog* runnerLog = nullptr;
    StepMover* mover = nullptr;
};

// The gate gets no Rigidbody, so it is a static trigger covering z from 4 to 6. It carries two
// logs because a callback that reached just the first matching component would otherwise go
// unnoticed. Only the gate's pointers in the Course are filled here; the caller sets the runner's.
GameObject* MakeGate(Scene& s, Course& course) {
    GameObject* gate = s.Create("Gate");
    gate->transform.SetPosition({0.0f, 0.0f, 5.0f});
    auto* box = gate->AddComponent<BoxCollider>();
    box->SetSize({2.0f, 2.0f, 2.0f});
    box->SetIsTrigger(true);
    course.gateLog = gate->AddComponent<TriggerLog>();
    course.gateSecondLog = gate->AddComponent<TriggerLog>();
    return gate;
}

// How the runner is put together: each must reach the static trigger.
enum class RunnerKind { KinematicSphere, DynamicSphereWithoutGravity, KinematicCapsule, ColliderOnChildOfBody };

struct RunnerCase {
    // Becomes the last part of the generated test name, so it must be unique in the list and hold
    // only characters that GoogleTest accepts there.
    const char* name;
    RunnerKind kind;
};

class TriggerThroughGate : public ::testing::TestWithParam<RunnerCase> {};

TEST_P(TriggerThroughGate, EntersAndExitsExactlyOnceAndBothSidesHearIt) {
    Course course;
    TriggerLog* bodyLog = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGate(s, course);
        GameObject* runner = s.Create("Runner");
        GameObject* shapeHolder = runner;
        auto* body = runner->AddComponent<Rigidbody>();
        body->SetIsKinematic(GetParam().kind != RunnerKind::DynamicSphereWithoutGravity);
        body->SetUseGravity(false);
        // Here the collider and its log sit on a child while the Rigidbody and the mover stay on
        // the parent. This shows that events carry the collider's object name, and it needs a
        // second log on the body's object.
        if (GetParam().kind == RunnerKind::ColliderOnChildOfBody) {
            shapeHolder = s.Create("RunnerShape", runner);
            bodyLog = runner->AddComponent<TriggerLog>();
        }
        if (GetParam().kind == RunnerKind::KinematicCapsule) {
            auto* capsule = shapeHolder->AddComponent<CapsuleCollider>();
            capsule->SetDirection(2);
        } else {
            shapeHolder->AddComponent<SphereCollider>()->SetRadius(0.5f);
        }
        course.runnerLog = shapeHolder->AddComponent<TriggerLog>();
        course.mover = runner->AddComponent<StepMover>();
        course.mover->perStep = {0.0f, 0.0f, 0.25f};
        course.mover->stepsLeft = 40;  // z from 0 to 10
    });
    // The time must cover the whole crossing. At 0.25 per step a sphere of radius 0.5 first
    // touches the gate at z = 3.5, after 14 steps, and is clear beyond z = 6.5, after 27.
    w->StepSeconds(1.5f);

    const std::string runnerName = GetParam().kind == RunnerKind::ColliderOnChildOfBody ? "RunnerShape" : "Runner";
    EXPECT_EQ(course.gateLog->events, (Events{"Enter:" + runnerName, "Exit:" + runnerName}));
    EXPECT_EQ(course.gateSecondLog->events, course.gateLog->events) << "every component of the trigger's object";
    EXPECT_EQ(course.runnerLog->events, (Events{"Enter:Gate", "Exit:Gate"}));
    // Between z = 3.5 and 6.5 the sphere spends about a dozen steps in contact, so the bound of 5
    // leaves room for contact being noticed a little late.
    EXPECT_GT(course.gateLog->stays, 5);
    EXPECT_EQ(course.runnerLog->stays, course.gateLog->stays) << "one stay per fixed step for each side";
    EXPECT_EQ(course.gateLog->faults + course.runnerLog->faults, 0) << "no double enter, no stay or exit outside";
    // Null in the other cases, where the body and the collider share one object and runnerLog
    // already covers it.
    if (bodyLog) {
        EXPECT_EQ(bodyLog->events, (Events{"Enter:Gate", "Exit:Gate"}))
            << "the body's object hears its child's contacts";
    }
    // Once the exit has been reported the world must have forgotten the pair. A leftover entry
    // would show here even though the event lists look right.
    EXPECT_EQ(PhysicsWorld::Current().triggerPairCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Runners, TriggerThroughGate,
                         ::testing::Values(RunnerCase{"KinematicSphere", RunnerKind::KinematicSphere},
                                           RunnerCase{"DynamicSphere", RunnerKind::DynamicSphereWithoutGravity},
                                           RunnerCase{"KinematicCapsule", RunnerKind::KinematicCapsule},
                                           RunnerCase{"ChildCollider", RunnerKind::ColliderOnChildOfBody}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The body moves by its own velocity here, with no StepMover to push it on. At 10 units per second
// for 1.5 seconds it travels about 15 units, so z stays below 10 if the gate at 4 to 6 holds it
// back.
TEST(TriggerEvents, DynamicRunnerKeepsMovingThroughTheTrigger) {
    Course course;
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGate(s, course);
        GameObject* runner = s.Create("Runner");
        body = runner->AddComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetVelocity({0.0f, 0.0f, 10.0f});
        runner->AddComponent<SphereCollider>();
    });
    w->StepSeconds(1.5f);
    EXPECT_EQ(course.gateLog->events, (Events{"Enter:Runner", "Exit:Runner"}));
    EXPECT_GT(w->Find("Runner")->transform.position().z, 10.0f) << "a trigger does not stop what passes through";
}

// Swaps the roles of the gate tests: the trigger travels on a child of the body, and the static
// wall is solid. The wall must hear the name of the child that holds the collider, not that of the
// body above it.
TEST(TriggerEvents, TriggerOnAChildOfABodyTellsTheBodyObject) {
    TriggerLog* bodyLog = nullptr;
    TriggerLog* sensorLog = nullptr;
    TriggerLog* wallLog = nullptr;
    StepMover* mover = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* wall = s.Create("Wall");
        wall->transform.SetPosition({0.0f, 0.0f, 5.0f});
        wall->AddComponent<BoxCollider>();  // solid and static
        wallLog = wall->AddComponent<TriggerLog>();
        GameObject* runner = s.Create("Runner");
        runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
        bodyLog = runner->AddComponent<TriggerLog>();
        mover = runner->AddComponent<StepMover>();
        mover->perStep = {0.0f, 0.0f, 0.25f};
        mover->stepsLeft = 40;
        GameObject* sensor = s.Create("Sensor", runner);
        auto* sphere = sensor->AddComponent<SphereCollider>();
        sphere->SetIsTrigger(true);
        sensorLog = sensor->AddComponent<TriggerLog>();
    });
    w->StepSeconds(1.5f);
    EXPECT_EQ(sensorLog->events, (Events{"Enter:Wall", "Exit:Wall"}));
    EXPECT_EQ(bodyLog->events, (Events{"Enter:Wall", "Exit:Wall"}));
    EXPECT_EQ(wallLog->events, (Events{"Enter:Sensor", "Exit:Sensor"}));
}

// Neither object has a Rigidbody and neither is moved after creation, so the boxes lie on top of
// each other. The silence therefore comes from both being static, not from a lack of overlap.
TEST(TriggerEvents, TwoStaticCollidersNeverReport) {
    TriggerLog* log = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* a = s.Create("A");
        a->AddComponent<BoxCollider>()->SetIsTrigger(true);
        log = a->AddComponent<TriggerLog>();
        s.Create("B")->AddComponent<BoxCollider>();
    });
    w->Step(10);
    EXPECT_TRUE(log->events.empty());
    EXPECT_EQ(log->stays, 0);
}

// Stays are skipped while nothing anywhere listens for them; a listener that arrives later hears
// them from the next step on, whether it is added between steps or by an enter callback.
TEST(TriggerEvents, AStayListenerArrivingMidRunHearsTheStaysFromThen) {
    struct StayCounter : Component {
        int stays = 0;
        void OnTriggerStay(Collider&) override { ++stays; }
    };
    // Handles enter but not stay, so no component in the scene listens for stays until the enter
    // callback adds one. The null check keeps it to one counter if another enter arrives.
    struct AddsCounterOnEnter : Component {
        StayCounter* added = nullptr;
        void OnTriggerEnter(Collider&) override {
            if (!added) added = gameObject().AddComponent<StayCounter>();
        }
    };
    AddsCounterOnEnter* gate = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* g = s.Create("Gate");
        g->AddComponent<BoxCollider>()->SetIsTrigger(true);
        gate = g->AddComponent<AddsCounterOnEnter>();
        GameObject* ball = s.Create("Ball");
        ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<SphereCollider>();
    });
    w->Step(3);
    ASSERT_NE(gate->added, nullptr) << "the enter came";
    // Only growth from here is checked, so the test does not fix whether the counter already hears
    // a stay in the step that created it.
    const int before = gate->added->stays;
    w->Step(3);
    EXPECT_GT(gate->added->stays, before);
    const int middle = gate->added->stays;
    auto* late = w->Find("Ball")->AddComponent<StayCounter>();
    w->Step(3);
    EXPECT_GT(late->stays, 0);
    // The gate's counter has been running longer, so only its increase is compared. If it went
    // from 5 to 8 during the last three steps, the late one must read 3.
    EXPECT_EQ(late->stays, gate->added->stays - middle) << "both hear every stay from then on";
}

// A kinematic ball parked inside the gate, and what happens when either side leaves the world.
class ParkedInGate : public ::testing::Test {
protected:
    // The ball is kinematic and sits at the gate's centre, so it remains inside without further
    // help. A fatal assertion in SetUp keeps the test body from running, so each test can rely on
    // exactly one enter having been logged.
    void SetUp() override {
        world_ = TestWorld::WithScene([&](Scene& s) {
            MakeGate(s, course_);
            GameObject* ball = s.Create("Ball");
            ball->transform.SetPosition({0.0f, 0.0f, 5.0f});
            ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
            ball->AddComponent<SphereCollider>();
            course_.runnerLog = ball->AddComponent<TriggerLog>();
        });
        world_->Step(3);
        ASSERT_EQ(course_.gateLog->events, Events{"Enter:Ball"});
    }
    // Looks the ball up by name on each call. Tests use it on a deactivated ball as well, so Find
    // has to return inactive objects too.
    GameObject* Ball() { return world_->Find("Ball"); }

    std::unique_ptr<TestWorld> world_;
    // Points into objects owned by world_.
    Course course_;
};

TEST_F(ParkedInGate, DeactivatedBodyLeavesTheWorldAndComesBackWithANewEnter) {
    PhysicsWorld& physics = PhysicsWorld::Current();
    // Only the ball counts as a body; the gate has a collider without a Rigidbody.
    EXPECT_EQ(physics.bodyCount(), 1u);
    Ball()->SetActive(false);
    EXPECT_EQ(physics.bodyCount(), 0u);
    const int staysBefore = course_.gateLog->stays;
    world_->Step(5);
    EXPECT_EQ(course_.gateLog->stays, staysBefore) << "no events after deactivation";
    EXPECT_EQ(course_.gateLog->events, Events{"Enter:Ball"});
    EXPECT_EQ(course_.runnerLog->events, Events{"Enter:Gate"});

    Ball()->SetActive(true);
    EXPECT_EQ(physics.bodyCount(), 1u);
    world_->Step(3);
    // Deactivation logs no exit, so the second enter directly follows the first.
    EXPECT_EQ(course_.gateLog->events, (Events{"Enter:Ball", "Enter:Ball"}));
    EXPECT_GT(course_.gateLog->stays, staysBefore);
}

TEST_F(ParkedInGate, DisabledColliderStopsEventsAndReenablingEntersAgain) {
    auto* sphere = Ball()->GetComponent<SphereCollider>();
    // Only the collider goes away; the object stays active and keeps its Rigidbody. As with
    // deactivation, no exit is logged, and enabling it again produces a fresh enter.
    sphere->SetEnabled(false);
    const int staysBefore = course_.gateLog->stays;
    world_->Step(5);
    EXPECT_EQ(course_.gateLog->stays, staysBefore);
    sphere->SetEnabled(true);
    world_->Step(2);
    EXPECT_EQ(course_.gateLog->events, (Events{"Enter:Ball", "Enter:Ball"}));
}

TEST_F(ParkedInGate, DestroyedObjectGetsNoFurtherEvents) {
    // The gate's logs go with it, so from here on only runnerLog may be read.
    Destroy(world_->Find("Gate"));
    world_->Step(5);
    EXPECT_EQ(course_.runnerLog->events, Events{"Enter:Gate"}) << "no exit to or from a destroyed object";
    EXPECT_EQ(PhysicsWorld::Current().standaloneColliderCount(), 0u);
}

TEST_F(ParkedInGate, GateMovedAwayByCodeReportsExit) {
    // At z = 20 the gate spans 19 to 21, far from the ball at 5. Unlike disabling or deactivating,
    // moving apart does log an exit, and the new transform has to reach physics although the gate
    // has no body.
    world_->Find("Gate")->transform.SetPosition({0.0f, 0.0f, 20.0f});
    world_->Step(2);
    EXPECT_EQ(course_.gateLog->events, (Events{"Enter:Ball", "Exit:Ball"}));
    world_->Find("Gate")->transform.SetPosition({0.0f, 0.0f, 5.0f});
    world_->Step(2);
    EXPECT_EQ(course_.gateLog->events, (Events{"Enter:Ball", "Exit:Ball", "Enter:Ball"}));
}

TEST_F(ParkedInGate, TriggerSwitchedOffTurnsTheGateSolid) {
    // The shapes still overlap, so this exit comes from the pair no longer containing a trigger,
    // not from separation.
    world_->Find("Gate")->GetComponent<BoxCollider>()->SetIsTrigger(false);
    world_->Step(2);
    EXPECT_EQ(course_.gateLog->events, (Events{"Enter:Ball", "Exit:Ball"})) << "two solid colliders do not report";
}

TEST_F(ParkedInGate, CallbackThatDeactivatesTheOtherSideIsSafe) {
    // Takes the ball out of the world from inside a stay callback, so the set of pairs changes
    // while events are still being delivered.
    struct Remover : Component {
        void OnTriggerStay(Collider& other) override { other.gameObject().SetActive(false); }
    };
    world_->Find("Gate")->AddComponent<Remover>();
    world_->Step(3);
    EXPECT_FALSE(Ball()->activeSelf());
    EXPECT_EQ(course_.runnerLog->faults, 0);
    EXPECT_EQ(PhysicsWorld::Current().triggerPairCount(), 0u);
}

}  // namespace
