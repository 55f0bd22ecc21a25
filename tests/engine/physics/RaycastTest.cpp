/*
 * Casts rays into small scenes and checks which collider is reported, where and how far away. Most
 * scenes stand on the shared ground slab, whose top is y = 0, so expected distances follow from
 * the start height. Most tests cast without stepping the world first, so a query has to see
 * colliders as soon as the scene exists.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using physics_test::MakeGround;
using physics_test::StepPhysics;

namespace {

// Straight down from height 5 onto the top at 0, so the distance is 5 and the hit keeps the ray's
// x and z.
TEST(Raycast, DownwardRayHitsTheGroundWithColliderPointNormalAndDistance) {
    auto w = TestWorld::WithScene([&](Scene& s) { MakeGround(s); });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1.0f, 5.0f, 2.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, &hit));
    EXPECT_EQ(hit.collider, w->Find("Ground")->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 2.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
}

struct ReachCase {
    const char* name;
    // In world units; infinity is a valid reach, and zero hits nothing here.
    float maxDistance;
    bool hits;
};

class RayReach : public ::testing::TestWithParam<ReachCase> {};

// The start is 0.05 above the ground, so a reach of 0.04 ends short and 0.1 gets there. No hit
// record is passed, which shows that the argument is optional.
TEST_P(RayReach, StopsAtMaxDistance) {
    auto w = TestWorld::WithScene([&](Scene& s) { MakeGround(s); });
    EXPECT_EQ(Physics::Raycast({0.0f, 0.05f, 0.0f}, {0.0f, -1.0f, 0.0f}, GetParam().maxDistance), GetParam().hits);
}

INSTANTIATE_TEST_SUITE_P(Distances, RayReach,
                         ::testing::Values(ReachCase{"Short", 0.04f, false}, ReachCase{"JustEnough", 0.1f, true},
                                           ReachCase{"Unlimited", std::numeric_limits<float>::infinity(), true},
                                           ReachCase{"Zero", 0.0f, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct StartCase {
    const char* name;
    float startHeight;
    bool hits;
    // Compared only when a hit is expected.
    float distance;
};

class RayStart : public ::testing::TestWithParam<StartCase> {};

// A start slightly below the surface still counts as standing on it and reports distance 0, so a
// body that has sunk in a little still finds its ground. The rows put the limit of that allowance
// between 5 mm, which hits, and 50 mm, which does not.
TEST_P(RayStart, NearTheGroundSurface) {
    auto w = TestWorld::WithScene([&](Scene& s) { MakeGround(s); });
    // Near the middle and near the far edge of a large slab: the answer must not drift.
    for (float z : {0.0f, 16.0f}) {
        // Declared inside the loop so that the second z cannot pass on a result left by the first.
        RaycastHit hit;
        const bool hits = Physics::Raycast({0.0f, GetParam().startHeight, z}, {0.0f, -1.0f, 0.0f}, 0.1f, &hit);
        EXPECT_EQ(hits, GetParam().hits) << "z " << z;
        if (hits) {
            EXPECT_NEAR(hit.distance, GetParam().distance, 1e-4f) << "z " << z;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, RayStart,
                         ::testing::Values(StartCase{"Above", 0.05f, true, 0.05f},
                                           StartCase{"MillimetreAbove", 0.001f, true, 0.001f},
                                           StartCase{"OnTheSurface", 0.0f, true, 0.0f},
                                           StartCase{"RestingPenetration", -0.000001f, true, 0.0f},
                                           StartCase{"FiveMillimetresIn", -0.005f, true, 0.0f},
                                           StartCase{"DeepInside", -0.05f, false, 0.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The crate's top is at 2 + 0.5 = 2.5, so the distance is 10 - 2.5 = 7.5. It is measured in world
// units: counted in lengths of the direction vector, which is 3 long, it would be 2.5.
TEST(Raycast, FirstColliderAlongTheRayWins) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* crate = s.Create("Crate");
        crate->transform.SetPosition({0.0f, 2.0f, 0.0f});
        crate->AddComponent<BoxCollider>();
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -3.0f, 0.0f}, 100.0f, &hit))
        << "direction need not be unit";
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Crate"));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

// The same ray is cast twice. By default it passes through the trigger box and reaches the ground;
// with the last argument true it stops at the trigger, which lies above.
TEST(Raycast, TriggersAreSkippedUnlessAskedFor) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* zone = s.Create("Zone");
        zone->transform.SetPosition({0.0f, 2.0f, 0.0f});
        zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Ground"));
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit, true));
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Zone"));
}

TEST(Raycast, RayStartingInsideABodyIgnoresItAndFindsTheGroundBelow) {
    // The landing check: a short ray down from the centre of a body resting on the ground.
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* runner = s.Create("Runner");
        // With a radius of 0.5 the ball reaches 0.05 below the ground, so the first ray's start at
        // y 0.05 lies inside it.
        runner->transform.SetPosition({0.0f, 0.45f, 0.0f});
        runner->AddComponent<Rigidbody>()->SetIsKinematic(true);
        runner->AddComponent<SphereCollider>();
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 0.05f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.1f, &hit));
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Ground"));
    EXPECT_NEAR(hit.distance, 0.05f, 1e-3f);
    // From the centre the ray ends at y 0.35, still inside the ball and well above the ground, so
    // nothing is left to hit.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.45f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.1f)) << "only the body was near";
}

// Both shapes belong to the cart's body, yet the hit must name the shape that was struck. The
// wheel's centre is at (3, 3, 0) and its top at 3.5, which gives a distance of 6.5.
TEST(Raycast, ReportsTheChildColliderOfACompoundBody) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* cart = s.Create("Cart");
        cart->transform.SetPosition({0.0f, 3.0f, 0.0f});
        auto* body = cart->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        cart->AddComponent<BoxCollider>();
        GameObject* wheel = s.Create("Wheel", cart);
        wheel->transform.SetLocalPosition({3.0f, 0.0f, 0.0f});
        wheel->AddComponent<SphereCollider>();
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_EQ(hit.collider, w->Find("Cart/Wheel")->GetComponent<SphereCollider>());
    EXPECT_EQ(hit.collider->attachedRigidbody(), w->Find("Cart")->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_EQ(hit.collider, w->Find("Cart")->GetComponent<BoxCollider>());
}

// Covers a static collider and a kinematic body, both moved after the step with no further step
// before the rays. The query itself must bring the physics side up to date.
TEST(Raycast, SeesTransformsMovedSinceTheLastStep) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* post = s.Create("Post");
        post->AddComponent<BoxCollider>();
        GameObject* ball = s.Create("Ball");
        ball->transform.SetPosition({10.0f, 0.0f, 0.0f});
        ball->AddComponent<Rigidbody>()->SetIsKinematic(true);
        ball->AddComponent<SphereCollider>();
    });
    StepPhysics(1);
    w->Find("Post")->transform.SetPosition({0.0f, 0.0f, 20.0f});
    // The ball takes the place the post has left, so a stale post would be reported here instead.
    w->Find("Ball")->transform.SetPosition({0.0f, 0.0f, 0.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Ball"));
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 20.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Post"));
}

// A unit box scaled to 4 high reaches y 2, giving 10 - 2 = 8; back at scale 1 it reaches 0.5,
// giving 9.5. Again no step runs between the change and the ray.
TEST(Raycast, ScaledColliderIsHitAtItsScaledSurface) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* block = s.Create("Block");
        block->transform.SetLocalScale({1.0f, 4.0f, 1.0f});
        block->AddComponent<BoxCollider>();
    });
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    w->Find("Block")->transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    ASSERT_TRUE(Physics::Raycast({0.0f, 10.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 100.0f, &hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f) << "a scale change reshapes the collider";
}

// A refused ray counts as a miss and logs one message. The two inputs are told apart by the text:
// a zero direction has no heading, and a NaN origin has no place.
TEST(Raycast, BadRaysAreRefusedWithAnError) {
    auto w = TestWorld::WithScene([&](Scene& s) { MakeGround(s); });
    EXPECT_FALSE(Physics::Raycast({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 10.0f));
    EXPECT_FALSE(Physics::Raycast({std::nanf(""), 5.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 10.0f));
    EXPECT_EQ(w->log().Count("non-zero direction"), 1);
    EXPECT_EQ(w->log().Count("finite origin"), 1);
}

}  // namespace
