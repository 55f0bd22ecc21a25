/*
 * Checks the arc flight used both for the runner's attack and for the enemy's knock-back.
 * SampleParabola is tested alone first; the remaining tests build a flier, a target and an enemy,
 * and drive them frame by frame. A flight passes through stages: idle, live after SetLive, when
 * its points are resampled, and moving once startshooting is set, which it clears itself on
 * arrival. isFly decides what the arrival does to the enemy: an attack starts the enemy's own
 * knock-back, a knock-back releases its bodies.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/flyenemy.h"
#include "tests/support/TestWorld.h"

namespace {

// One point on the arc: t runs from 0 at the start to 1 at the end. For example, t = 0.25 on the x
// axis gives sin(pi / 4) * 4 = 2.828427 sideways and 2.5 along z.
struct SampleCase {
    TrajectoryScript::direction axis;
    float t;
    glm::vec3 expected;
};

class FlyArcSampleTest : public ::testing::TestWithParam<SampleCase> {};

// From (0,0,0) to (0,0,10) with height 4: the bulge is sin(t * pi) * 4 along the chosen axis.
TEST_P(FlyArcSampleTest, BulgesAlongItsAxis) {
    const SampleCase& c = GetParam();
    // SampleParabola gets its end points and height as arguments, so a lone component without
    // flier or target is enough.
    auto world = TestWorld::WithScene([](engine::Scene& s) { s.Create("arc")->AddComponent<TrajectoryScript>(); });
    auto* arc = world->FindComponent<TrajectoryScript>();
    arc->axis = c.axis;
    const glm::vec3 p = arc->SampleParabola({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}, 4.0f, c.t);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlyArcSampleTest,
                         ::testing::Values(SampleCase{TrajectoryScript::direction::y, 0.0f, {0.0f, 0.0f, 0.0f}},
                                           SampleCase{TrajectoryScript::direction::y, 0.5f, {0.0f, 4.0f, 5.0f}},
                                           SampleCase{TrajectoryScript::direction::y, 1.0f, {0.0f, 0.0f, 10.0f}},
                                           SampleCase{TrajectoryScript::direction::x, 0.5f, {4.0f, 0.0f, 5.0f}},
                                           SampleCase{TrajectoryScript::direction::x, 0.25f, {2.828427f, 0.0f, 2.5f}}));

// A flier, its target 12 m on and an enemy with two bodies at the end of the flight.
struct FlightScene {
    std::unique_ptr<TestWorld> world;
    // The flight under test. knockBack below is a separate component on the enemy, and shows
    // whether the hit was passed on.
    TrajectoryScript* flight = nullptr;
    engine::GameObject* flier = nullptr;
    engine::GameObject* target = nullptr;
    flyenemy* enemy = nullptr;
    TrajectoryScript* knockBack = nullptr;
    std::vector<engine::Rigidbody*> bodies;
};

// Builds the same geometry for both kinds of flight, so differences between the tests come from
// isFly.
std::unique_ptr<FlightScene> MakeFlight(bool isFly) {
    auto made = std::make_unique<FlightScene>();
    FlightScene& out = *made;
    out.world = TestWorld::WithScene([&out, isFly](engine::Scene& s) {
        out.flier = s.Create("flier");
        out.target = s.Create("target");
        out.target->transform.SetPosition({0.0f, 0.0f, 12.0f});
        engine::GameObject* enemy = s.Create("enemy");
        // Well beyond the target at 12 m and the flier has no collider, so the enemy is reached
        // through the flight's fE reference and not by contact.
        enemy->transform.SetPosition({0.0f, 0.0f, 30.0f});
        for (const char* name : {"a", "b"}) {
            engine::GameObject* part = s.Create(name, enemy);
            part->AddComponent<engine::BoxCollider>();
            out.bodies.push_back(part->AddComponent<engine::Rigidbody>());
            // Without gravity, any vertical speed measured later has to come from the burst.
            part->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        }
        // Added after the two bodies exist. The scene never fills rbs; the enemy gathers its
        // bodies itself.
        out.enemy = enemy->AddComponent<flyenemy>();
        out.enemy->anim = enemy->AddComponent<engine::Animator>();
        out.knockBack = enemy->AddComponent<TrajectoryScript>();
        out.knockBack->isFly = true;
        // The enemy starts this flight when it is hit, so it must be linked before an attack
        // lands.
        out.enemy->tS = out.knockBack;

        out.flight = s.Create("flight")->AddComponent<TrajectoryScript>();
        out.flight->objectToMove = out.flier;
        out.flight->targetPosition = out.target;
        // The start point is the flier itself, which is why a live arc moves along with it.
        out.flight->startPoint = out.flier;
        out.flight->isFly = isFly;
        out.flight->fE = out.enemy;
    });
    // One frame lets the components start before a test changes or reads them.
    out.world->Step(1);
    return made;
}

TEST(FlyTrajectoryTest, NothingHappensUntilTheTrajectoryIsLive) {
    auto scene = MakeFlight(false);
    scene->world->Step(3);
    EXPECT_FALSE(scene->flight->hasPoints());
    EXPECT_TRUE(scene->flight->points.empty());
    // An idle flight already has a starting index, and the test accepts a range for it instead of
    // one fixed value.
    EXPECT_GE(scene->flight->currentPoint(), 1);
    EXPECT_LE(scene->flight->currentPoint(), 3);
}

TEST(FlyTrajectoryTest, ALiveArcIsResampledEveryFrameAndTakesTheMaximumHeight) {
    auto scene = MakeFlight(false);
    scene->flight->SetLive();
    scene->world->Step(1);
    // 21 points make 20 equal steps, so index 10 is t = 0.5, the top of the arc, where the height
    // equals the full maximum.
    ASSERT_EQ(scene->flight->points.size(), 21u);
    EXPECT_EQ(scene->flight->points.front(), glm::vec3(0.0f));
    EXPECT_NEAR(scene->flight->points.back().z, 12.0f, 1e-4f);
    scene->flight->trajectoryMaxHeight = 7.0f;
    scene->world->Step(1);  // this frame samples with the old height, then takes the new one
    EXPECT_NEAR(scene->flight->points[10].y, 5.0f, 1e-4f);
    scene->world->Step(1);
    EXPECT_NEAR(scene->flight->points[10].y, 7.0f, 1e-4f);
    // It follows the flier until the flight starts.
    scene->flier->transform.SetPosition({1.0f, 0.0f, 2.0f});
    scene->world->Step(1);
    EXPECT_EQ(scene->flight->points.front(), glm::vec3(1.0f, 0.0f, 2.0f));
}

TEST(FlyTrajectoryTest, TheAttackFlightSpeedsUpOnceLandsOnTheTargetAndHitsTheEnemy) {
    auto scene = MakeFlight(false);
    scene->flight->SetLive();
    scene->world->Step(1);
    // Set by hand here; in play the power bar sets it on the attack flight. The step before it has
    // already filled the points to follow.
    scene->flight->startshooting = true;
    int frames = 0;
    // The flight clears startshooting on arrival. The frame cap turns a flight that never lands
    // into a failure instead of an endless loop.
    for (; frames < 200 && scene->flight->startshooting; ++frames) scene->world->Step(1);
    ASSERT_FALSE(scene->flight->startshooting) << "the flight never ended";
    EXPECT_NEAR(glm::distance(scene->flier->transform.position(), scene->target->transform.position()), 0.0f, 0.01f);
    // The speed goes from 60 to 90 a single time; a raise repeated on later frames would end above
    // 90.
    EXPECT_FLOAT_EQ(scene->flight->MoveSpeed, 90.0f);
    // The index and the point state are reset on landing, so the finished arc is not followed
    // again.
    EXPECT_EQ(scene->flight->currentPoint(), 0);
    EXPECT_FALSE(scene->flight->hasPoints());
    // The enemy's hit starts its own knock-back flight.
    EXPECT_TRUE(scene->knockBack->startshooting);
    EXPECT_TRUE(scene->enemy->anim->GetTrigger("fall"));
}

TEST(FlyTrajectoryTest, TheKnockBackFlightKeepsItsSpeedAndBurstsTheEnemyAtTheEnd) {
    auto scene = MakeFlight(true);
    scene->flight->SetLive();
    scene->world->Step(1);
    scene->flight->startshooting = true;
    for (int frames = 0; frames < 200 && scene->flight->startshooting; ++frames) scene->world->Step(1);
    ASSERT_FALSE(scene->flight->startshooting);
    // The same starting speed of 60 that the attack raises to 90 stays unchanged here.
    EXPECT_FLOAT_EQ(scene->flight->MoveSpeed, 60.0f);
    // The animator must be off and the bodies non-kinematic, or the animation would keep posing
    // the parts and the burst could not move them.
    EXPECT_FALSE(scene->enemy->anim->enabled());
    for (engine::Rigidbody* body : scene->bodies) EXPECT_FALSE(body->isKinematic());
    // The velocity is read after two more frames, to let physics act on the released bodies.
    scene->world->Step(2);
    for (engine::Rigidbody* body : scene->bodies) EXPECT_GT(body->velocity().y, 5.0f);
}

TEST(FlyTrajectoryTest, TheEnemyHoldsItsBodiesStillUntilItDies) {
    auto scene = MakeFlight(true);
    // Two entries match the two child bodies, which shows that the enemy collected both. They were
    // created non-kinematic by default, so holding them still is its doing.
    ASSERT_EQ(scene->enemy->rbs.size(), 2u);
    for (engine::Rigidbody* body : scene->bodies) EXPECT_TRUE(body->isKinematic());
}

}  // namespace
