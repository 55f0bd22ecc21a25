/*
 * Exercises rigid bodies: pushes, explosions, falling and resting, switching between kinematic and
 * dynamic, frozen axes, drag, and how transforms and bodies keep each other up to date. Tests that
 * need exact speeds use floating bodies and single fixed steps of 0.02 s, while falling tests run
 * the world for seconds and allow a small tolerance. Velocity can change as soon as a push is
 * applied, but a transform follows only when a step has run.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using physics_test::kFixedStep;
using physics_test::MakeGround;
using physics_test::StepPhysics;

namespace {

// A floating body (no gravity) of mass 2 at the origin.
Rigidbody* MakeFloatingBody(Scene& s, const char* name, glm::vec3 at, bool kinematic) {
    GameObject* o = s.Create(name);
    o->transform.SetPosition(at);
    auto* body = o->AddComponent<Rigidbody>();
    // A mass other than 1 separates results that are divided by the mass from those that are not;
    // the force and explosion tests count on the 2.
    body->SetMass(2.0f);
    // Without gravity, the velocity after a step comes from the push alone.
    body->SetUseGravity(false);
    body->SetIsKinematic(kinematic);
    o->AddComponent<SphereCollider>();
    return body;
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float expectedSpeed;  // after one fixed step, for a push of 1 on a body of mass 2
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

// The same push of 1 is read in four ways. Force is divided by mass and spread over the step, 1 /
// 2 * 0.02 = 0.01; Acceleration skips the mass, 0.02; Impulse skips the time, 1 / 2 = 0.5;
// VelocityChange skips both and gives 1.
TEST_P(ForceModes, DynamicBodyTakesThePushAndKinematicIgnoresIt) {
    Rigidbody* dynamicBody = nullptr;
    Rigidbody* kinematicBody = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        dynamicBody = MakeFloatingBody(s, "Dynamic", {0, 0, 0}, false);
        kinematicBody = MakeFloatingBody(s, "Kinematic", {10, 0, 0}, true);
    });
    for (Rigidbody* b : {dynamicBody, kinematicBody}) b->AddForce({1.0f, 0.0f, 0.0f}, GetParam().mode);
    StepPhysics(1);
    EXPECT_NEAR(dynamicBody->velocity().x, GetParam().expectedSpeed, 1e-4f);
    EXPECT_NEAR(glm::length(kinematicBody->velocity()), 0.0f, 1e-6f);
    // Exact equality: a kinematic body must not creep at all, not even by rounding.
    EXPECT_EQ(w->Find("Kinematic")->transform.position(), glm::vec3(10, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, 1.0f / 2.0f * kFixedStep},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, kFixedStep},
                                           ForceCase{"Impulse", ForceMode::Impulse, 0.5f},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A solid sphere of mass 2 and radius 0.5 has an inertia of 0.4 * 2 * 0.25 = 0.2, so an impulse of
// 1 gives about 5 radians per second. The limits are far lower, so damping does not matter.
TEST(Rigidbody, AngularImpulseSpinsDynamicBodyOnly) {
    Rigidbody* dynamicBody = nullptr;
    Rigidbody* kinematicBody = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        dynamicBody = MakeFloatingBody(s, "Dynamic", {0, 0, 0}, false);
        kinematicBody = MakeFloatingBody(s, "Kinematic", {10, 0, 0}, true);
    });
    dynamicBody->AddTorque({0.0f, 0.0f, 1.0f}, ForceMode::Impulse);
    kinematicBody->AddTorque({0.0f, 0.0f, 1.0f}, ForceMode::Impulse);
    // Read before any step: the impulse changes the spin at once, and the steps below carry it
    // into the transform.
    EXPECT_GT(dynamicBody->angularVelocity().z, 0.1f);
    EXPECT_EQ(kinematicBody->angularVelocity(), glm::vec3(0.0f));
    StepPhysics(10);
    EXPECT_GT(std::abs(w->Find("Dynamic")->transform.eulerAngles().z), 1.0f) << "the spin reaches the transform";
}

// The three bodies inside all lie 5 from the centre, the last because 3 and 4 are the sides of a
// right triangle with hypotenuse 5. Equal distances must give equal speeds whatever the direction.
TEST(Rigidbody, ExplosionPushesBodiesAwayWithFalloffAndSparesThoseOutside) {
    std::vector<Rigidbody*> inside;
    Rigidbody* outside = nullptr;
    Rigidbody* kinematicInside = nullptr;
    const glm::vec3 centre(0.0f, 0.0f, 0.0f);
    auto w = TestWorld::WithScene([&](Scene& s) {
        inside.push_back(MakeFloatingBody(s, "East", {5, 0, 0}, false));
        inside.push_back(MakeFloatingBody(s, "West", {-5, 0, 0}, false));
        inside.push_back(MakeFloatingBody(s, "NorthUp", {0, 3, 4}, false));
        outside = MakeFloatingBody(s, "Far", {0, 0, 15}, false);
        kinematicInside = MakeFloatingBody(s, "Pinned", {0, 0, -5}, true);
    });
    for (Rigidbody* b : inside) b->AddExplosionForce(100.0f, centre, 10.0f, 0.0f, ForceMode::Impulse);
    // At 15 the body is beyond the radius of 10, where the force has to be exactly zero rather
    // than negative.
    outside->AddExplosionForce(100.0f, centre, 10.0f, 0.0f, ForceMode::Impulse);
    kinematicInside->AddExplosionForce(100.0f, centre, 10.0f, 0.0f, ForceMode::Impulse);
    // Speeds are checked before stepping, while the positions still are the ones the push was
    // worked out from.
    for (Rigidbody* b : inside) {
        const glm::vec3 away = glm::normalize(b->position() - centre);
        const glm::vec3 v = b->velocity();
        // Distance 5 of radius 10 keeps half the force; mass 2 halves it again.
        EXPECT_NEAR(glm::length(v), 100.0f * 0.5f / 2.0f, 1e-3f) << b->gameObject().name;
        EXPECT_NEAR(glm::dot(glm::normalize(v), away), 1.0f, 1e-5f) << b->gameObject().name;
    }
    EXPECT_EQ(outside->velocity(), glm::vec3(0.0f));
    EXPECT_EQ(kinematicInside->velocity(), glm::vec3(0.0f));
    StepPhysics(5);
    EXPECT_GT(w->Find("East")->transform.position().x, 5.0f);
    EXPECT_LT(w->Find("West")->transform.position().x, -5.0f);
    EXPECT_EQ(w->Find("Far")->transform.position(), glm::vec3(0, 0, 15));
}

// VelocityChange leaves the mass out, so falloff alone sets the speed: 10 * (1 - 2/10) = 8 and 10
// * (1 - 6/10) = 4. The upwards modifier of 1 turns the push but does not weaken it. Measured from
// the lowered centre, the near body would be about 2.24 away and get only 7.76.
TEST(Rigidbody, ExplosionCloserToTheCentrePushesHarderAndUpwardsModifierLifts) {
    Rigidbody* near = nullptr;
    Rigidbody* mid = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        near = MakeFloatingBody(s, "Near", {2, 0, 0}, false);
        mid = MakeFloatingBody(s, "Mid", {0, 0, 6}, false);
    });
    near->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 1.0f, ForceMode::VelocityChange);
    mid->AddExplosionForce(10.0f, {0, 0, 0}, 10.0f, 1.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(glm::length(near->velocity()), 8.0f, 1e-4f);
    EXPECT_NEAR(glm::length(mid->velocity()), 4.0f, 1e-4f);
    EXPECT_GT(near->velocity().y, 0.0f) << "a lowered centre tilts the push up";
}

// A shape and the height at which its centre comes to rest on the ground, which is half the
// shape's height: 0.5 for the unit box and sphere, 1 for the capsule.
struct RestCase {
    const char* name;
    int shape;  // 0 box, 1 sphere, 2 capsule, 3 box under a scaled parent
    float restingHeight;
};

class FallsAndRests : public ::testing::TestWithParam<RestCase> {};

// Drops each shape from 4 and looks twice, once in the air and once at rest, so a body that jumps
// straight to the ground fails as well as one that never lands.
TEST_P(FallsAndRests, OnTheGround) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* parent = nullptr;
        if (GetParam().shape == 3) {
            parent = s.Create("Scaled");
            // Scale 2 on the parent makes the child's unit box 2 high, so it rests at 1 instead of
            // 0.5. The collider must take in the scale of its parents, not just its own.
            parent->transform.SetLocalScale(glm::vec3(2.0f));
        }
        GameObject* o = s.Create("Falling", parent);
        o->transform.SetPosition({0.0f, 4.0f, 0.0f});
        body = o->AddComponent<Rigidbody>();
        switch (GetParam().shape) {
            case 1:
                o->AddComponent<SphereCollider>();
                break;
            case 2:
                o->AddComponent<CapsuleCollider>();
                break;
            default:
                o->AddComponent<BoxCollider>();
                break;
        }
    });
    // With gravity at 9.81, 0.3 s is a fall of about 0.44, leaving the body near 3.56.
    w->StepSeconds(0.3f);
    const float fallingY = w->Find("Falling")->transform.position().y;
    EXPECT_LT(fallingY, 4.0f);
    EXPECT_GT(fallingY, GetParam().restingHeight + 0.5f) << "still in the air after 0.3 s";
    w->StepSeconds(3.0f);
    EXPECT_NEAR(w->Find("Falling")->transform.position().y, GetParam().restingHeight, 0.03f);
    // The height alone could be met while passing by or bouncing; a speed near zero shows that the
    // body has settled.
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FallsAndRests,
                         ::testing::Values(RestCase{"Box", 0, 0.5f}, RestCase{"Sphere", 1, 0.5f},
                                           RestCase{"Capsule", 2, 1.0f}, RestCase{"ScaledBox", 3, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The crate has no collider of its own. The foot's box rests with its centre at 0.5, and the crate
// sits 1 above it at 1.5.
TEST(Rigidbody, BodyWithItsColliderOnAChildObjectRestsOnIt) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* crate = s.Create("Crate");
        crate->transform.SetPosition({0.0f, 3.0f, 0.0f});
        crate->AddComponent<Rigidbody>();
        GameObject* foot = s.Create("Foot", crate);
        foot->transform.SetLocalPosition({0.0f, -1.0f, 0.0f});
        foot->AddComponent<BoxCollider>();
    });
    w->StepSeconds(3.0f);
    EXPECT_NEAR(w->Find("Crate")->transform.position().y, 1.5f, 0.03f) << "the child's box carries the body";
    EXPECT_NEAR(w->Find("Foot")->transform.position().y, 0.5f, 0.03f);
}

// Runs one body through kinematic, dynamic, kinematic and dynamic again, checking that each switch
// takes effect while the world is running.
TEST(Rigidbody, KinematicSwitchAtRunTime) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* o = s.Create("Crate");
        o->transform.SetPosition({0.0f, 5.0f, 0.0f});
        body = o->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        o->AddComponent<BoxCollider>();
    });
    Transform& t = w->Find("Crate")->transform;
    w->StepSeconds(0.5f);
    EXPECT_EQ(t.position().y, 5.0f) << "kinematic: gravity does not move it";

    body->SetIsKinematic(false);
    w->StepSeconds(0.5f);
    // Kept as the exact height to compare with after the next switch. At 9.81 the fall in 0.5 s is
    // about 1.2, so the limit of 4 leaves some room.
    const float afterFalling = t.position().y;
    EXPECT_LT(afterFalling, 4.0f);

    body->SetIsKinematic(true);
    // Going kinematic drops the falling speed at once, without waiting for a step.
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    w->StepSeconds(0.5f);
    EXPECT_EQ(t.position().y, afterFalling) << "kinematic again: it stops where it was";

    // Gravity must pull again after the second switch, all the way down to the box's resting
    // height of 0.5.
    body->SetIsKinematic(false);
    w->StepSeconds(3.0f);
    EXPECT_NEAR(t.position().y, 0.5f, 0.03f);
}

// Y and all rotation are held while x stays free. The push of 1 along x would cover 0.5 in half a
// second, so 0.3 allows for some loss.
TEST(Rigidbody, FrozenAxesDoNotMove) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* o = s.Create("Frozen");
        o->transform.SetPosition({0.0f, 5.0f, 0.0f});
        body = o->AddComponent<Rigidbody>();
        body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
        o->AddComponent<BoxCollider>();
    });
    // Pushes along a free and a frozen axis in one call, so the constraint has to filter single
    // components and not refuse the whole push.
    body->AddForce({1.0f, 1.0f, 0.0f}, ForceMode::VelocityChange);
    body->AddTorque({0.0f, 0.0f, 5.0f}, ForceMode::Impulse);
    w->StepSeconds(0.5f);
    const Transform& t = w->Find("Frozen")->transform;
    EXPECT_EQ(t.position().y, 5.0f) << "neither gravity nor the push moves a frozen axis";
    EXPECT_GT(t.position().x, 0.3f) << "free axes still move";
    EXPECT_NEAR(glm::length(body->angularVelocity()), 0.0f, 1e-6f);

    body->SetAngularVelocity({0.0f, 3.0f, 0.0f});
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0.0f)) << "freezing stops motion already under way";
}

// Drag is applied once per step: with drag 2 and a step of 0.02 the factor is 1 / 1.04, and 50
// steps leave about 0.141. Smooth exponential decay would give 0.135, outside the tolerance, so
// this check depends on both the formula and the step length.
TEST(Rigidbody, WithoutGravityItFloatsAndDragSlowsIt) {
    Rigidbody* plain = nullptr;
    Rigidbody* dragged = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        plain = MakeFloatingBody(s, "Plain", {0, 0, 0}, false);
        dragged = MakeFloatingBody(s, "Dragged", {0, 0, 10}, false);
        dragged->SetDrag(2.0f);
    });
    plain->SetVelocity({1.0f, 0.0f, 0.0f});
    dragged->SetVelocity({1.0f, 0.0f, 0.0f});
    StepPhysics(50);  // one second
    EXPECT_NEAR(plain->velocity().x, 1.0f, 1e-5f);
    EXPECT_EQ(w->Find("Plain")->transform.position().y, 0.0f);
    // Per step the velocity keeps 1 / (1 + drag dt).
    EXPECT_NEAR(dragged->velocity().x, std::pow(1.0f / (1.0f + 2.0f * kFixedStep), 50.0f), 1e-3f);
}

// The first step takes the ball to z 0.02, then the new position sets z back to 0. The second step
// adds 0.02 again, so 0.04 would mean that the body went on from its old place.
TEST(Rigidbody, TransformMovedByCodeTeleportsDynamicBodyAndKeepsItsVelocity) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) { body = MakeFloatingBody(s, "Ball", {0, 0, 0}, false); });
    body->SetVelocity({0.0f, 0.0f, 1.0f});
    StepPhysics(1);
    Transform& t = w->Find("Ball")->transform;
    t.SetPosition({3.0f, 0.0f, 0.0f});
    StepPhysics(1);
    EXPECT_NEAR(t.position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(t.position().z, 0.02f, 1e-5f) << "one step on from where it was put";
    EXPECT_NEAR(body->velocity().z, 1.0f, 1e-5f);
}

// MovePosition sets a target for the next step, not an offset, which is why the loop passes
// growing positions. 0.5 per step is a speed of 25, and the ball must take some of it.
TEST(Rigidbody, MovePositionMovesKinematicBodyInTheNextStepAndPushesWhatIsInTheWay) {
    Rigidbody* pusher = nullptr;
    Rigidbody* ball = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        pusher = MakeFloatingBody(s, "Pusher", {0, 0, 0}, true);
        // Two radii of 0.5 leave a gap of 0.2, so the pusher meets the ball within its first step.
        ball = MakeFloatingBody(s, "Ball", {0, 0, 1.2f}, false);
    });
    Transform& t = w->Find("Pusher")->transform;
    pusher->MovePosition({0.0f, 0.0f, 0.5f});
    EXPECT_EQ(t.position().z, 0.0f) << "the transform waits for the step";
    StepPhysics(1);
    EXPECT_NEAR(t.position().z, 0.5f, 1e-6f);
    for (int i = 2; i <= 10; ++i) {
        pusher->MovePosition({0.0f, 0.0f, 0.5f * static_cast<float>(i)});
        StepPhysics(1);
    }
    EXPECT_GT(ball->velocity().z, 1.0f) << "a moving kinematic body shoves a dynamic one";
    // The pusher ends at z 5, so the ball has to be driven ahead of it and not passed through.
    EXPECT_GT(w->Find("Ball")->transform.position().z, 5.0f);
}

// The leg is a child in the scene but a body of its own in the simulation. Moving the hips'
// transform carries the leg's with it, so the leg must be written afterwards; in the other order
// the hips' fall would be added to the leg a second time.
TEST(Rigidbody, NestedBodiesWriteBackParentFirst) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* hips = s.Create("Hips");
        hips->transform.SetPosition({0.0f, 4.0f, 0.0f});
        hips->AddComponent<Rigidbody>();
        hips->AddComponent<SphereCollider>();
        GameObject* leg = s.Create("Leg", hips);
        leg->transform.SetLocalPosition({2.0f, 0.0f, 0.0f});
        leg->AddComponent<Rigidbody>();
        leg->AddComponent<SphereCollider>();
    });
    w->StepSeconds(3.0f);
    EXPECT_NEAR(w->Find("Hips")->transform.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(w->Find("Leg")->transform.position().y, 0.5f, 0.03f);
    EXPECT_NEAR(w->Find("Leg")->transform.position().x, 2.0f, 0.05f) << "the child kept its own place";
}

// Disabling the body must hand its collider to the world as a standalone static one, and enabling
// it must take the collider back. The counts show the hand-over and the raycast shows that the
// shape can still be hit in between.
TEST(Rigidbody, RemovingTheBodyLeavesItsCollidersStatic) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* o = s.Create("Crate");
        o->transform.SetPosition({0.0f, 5.0f, 0.0f});
        body = o->AddComponent<Rigidbody>();
        o->AddComponent<BoxCollider>();
    });
    PhysicsWorld& physics = PhysicsWorld::Current();
    EXPECT_EQ(physics.standaloneColliderCount(), 0u);
    body->SetEnabled(false);
    EXPECT_EQ(physics.bodyCount(), 0u);
    EXPECT_EQ(physics.standaloneColliderCount(), 1u);
    w->StepSeconds(0.5f);
    // Exact: a static collider neither falls nor drifts.
    EXPECT_EQ(w->Find("Crate")->transform.position().y, 5.0f);
    RaycastHit hit;
    EXPECT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}, 20.0f, &hit));
    EXPECT_EQ(hit.collider, w->Find("Crate")->GetComponent<BoxCollider>());
    body->SetEnabled(true);
    EXPECT_EQ(physics.standaloneColliderCount(), 0u);
    w->StepSeconds(0.5f);
    // Falling again shows that the body is simulated once more, not merely counted.
    EXPECT_LT(w->Find("Crate")->transform.position().y, 5.0f);
}

// A refused value leaves the old one in place, here mass 2 and radius 0.5, and logs one message.
TEST(Rigidbody, BadValuesAreRefusedWithOneError) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) { body = MakeFloatingBody(s, "Ball", {0, 0, 0}, false); });
    body->SetMass(-1.0f);
    EXPECT_EQ(body->mass(), 2.0f);
    body->AddForce({std::nanf(""), 0.0f, 0.0f}, ForceMode::Impulse);
    EXPECT_EQ(body->velocity(), glm::vec3(0.0f));
    w->Find("Ball")->GetComponent<SphereCollider>()->SetRadius(-3.0f);
    EXPECT_EQ(w->Find("Ball")->GetComponent<SphereCollider>()->radius(), 0.5f);
    EXPECT_EQ(w->log().Count("mass must be a positive number"), 1);
    EXPECT_EQ(w->log().Count("AddForce needs a finite vector"), 1);
    EXPECT_EQ(w->log().Count("radius must be finite"), 1);
    StepPhysics(2);
    // The steps would spread a NaN that had slipped into the body, and since NaN equals nothing,
    // this comparison would then fail.
    EXPECT_EQ(w->Find("Ball")->transform.position(), glm::vec3(0.0f));
}

}  // namespace
