// Whole uses of the physics layer as the run and fight phases make them.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTestKit.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using physics_test::MakeGround;
using physics_test::TriggerLog;

namespace {

// Carries its object along +z every frame, as the track follower does, leaving y to physics.
struct Carrier : Component {
    // Units per second along z.
    float speed = 8.0f;
    // Starts from the current position and changes z alone, so the height that physics worked out
    // is kept and gravity and ground contact still act.
    void Update() override {
        glm::vec3 p = transform().position();
        p.z += speed * Time::deltaTime();
        transform().SetPosition(p);
    }
};

TEST(PhysicsScenarios, RunnerCarriedByCodeStaysOnTheGroundAndCollectsPickups) {
    TriggerLog* runnerLog = nullptr;
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        for (int i = 0; i < 3; ++i) {
            GameObject* pickup = s.Create("Pickup" + std::to_string(i));
            // Pickups stand at z = 4, 8 and 12, far enough apart that the runner leaves one before
            // it enters the next. That makes the event order below predictable.
            pickup->transform.SetPosition({0.0f, 0.5f, 4.0f + 4.0f * static_cast<float>(i)});
            pickup->AddComponent<BoxCollider>()->SetIsTrigger(true);
        }
        // Pivot at the feet, capsule above it.
        GameObject* runner = s.Create("Runner");
        runner->transform.SetPosition({0.0f, 0.0f, 0.0f});
        body = runner->AddComponent<Rigidbody>();
        // Without this the capsule could tip over on the ground, and the feet pivot would swing
        // with it.
        body->SetConstraints(RigidbodyConstraints::FreezeRotation);
        auto* capsule = runner->AddComponent<CapsuleCollider>();
        // Lifts the capsule so that its lower end is at the pivot, and a runner standing on the
        // ground has y = 0.
        capsule->SetCenter({0.0f, 1.0f, 0.0f});
        runnerLog = runner->AddComponent<TriggerLog>();
        runner->AddComponent<Carrier>();
    });
    // 2 s at 8 units per second brings the runner to z = 16, past the last pickup at 12 and still
    // on the slab, which ends at 20.
    w->StepSeconds(2.0f);
    const Transform& t = w->Find("Runner")->transform;
    EXPECT_NEAR(t.position().z, 16.0f, 0.2f);
    EXPECT_NEAR(t.position().y, 0.0f, 0.03f) << "resting on the ground while carried";
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"Enter:Pickup0", "Exit:Pickup0", "Enter:Pickup1",
                                                           "Exit:Pickup1", "Enter:Pickup2", "Exit:Pickup2"}));
    // The landing check: a short ray down from the feet finds the ground, not the runner.
    RaycastHit hit;
    // The ray starts where the capsule touches the ground, so both colliders are within reach and
    // the answer has to be the ground.
    ASSERT_TRUE(Physics::Raycast(t.position(), {0.0f, -1.0f, 0.0f}, 0.1f, &hit));
    EXPECT_EQ(&hit.collider->gameObject(), w->Find("Ground"));
}

TEST(PhysicsScenarios, JumpImpulseLiftsTheRunnerAndItLandsAgain) {
    Rigidbody* body = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* runner = s.Create("Runner");
        runner->transform.SetPosition({0.0f, 0.5f, 0.0f});
        body = runner->AddComponent<Rigidbody>();
        runner->AddComponent<SphereCollider>();
    });
    // Lets the sphere settle first. Any speed left over is then cleared, so the height reached
    // depends on the impulse alone.
    w->StepSeconds(0.5f);
    body->SetVelocity(glm::vec3(0.0f));
    body->AddForce({0.0f, 5.0f, 0.0f}, ForceMode::Impulse);
    float highest = 0.0f;
    // Samples the height after each frame because the peak falls between start and landing. It is
    // reached after about 5 / 9.81 = 0.51 s.
    for (int frame = 0; frame < 60; ++frame) {
        w->Step();
        highest = std::max(highest, w->Find("Runner")->transform.position().y);
    }
    // v = 5 m/s lifts about v^2 / 2g = 1.27 m above the resting height.
    EXPECT_NEAR(highest, 0.5f + 25.0f / (2.0f * 9.81f), 0.1f);
    // The whole flight takes about 1.02 s, so by now the sphere is back at rest with its centre
    // one radius, 0.5, above the ground.
    w->StepSeconds(2.0f);
    EXPECT_NEAR(w->Find("Runner")->transform.position().y, 0.5f, 0.03f);
}

TEST(PhysicsScenarios, BreakableWallBurstsAwayFromTheRunner) {
    std::vector<Rigidbody*> chunks;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* wall = s.Create("Wall");
        wall->transform.SetPosition({0.0f, 1.0f, 5.0f});
        // The wall itself is only a trigger volume. It encloses the chunks, so as a solid box it
        // would collide with them once they are released.
        auto* volume = wall->AddComponent<BoxCollider>();
        volume->SetSize({3.0f, 2.0f, 0.5f});
        volume->SetIsTrigger(true);
        for (int i = 0; i < 3; ++i) {
            GameObject* chunk = s.Create("Chunk" + std::to_string(i), wall);
            // Chunks sit side by side at x = -1, 0 and 1. A width of 0.9 leaves a gap of 0.1
            // between them, and a height of 1.8 keeps them 0.1 clear of the ground, so nothing
            // touches at release.
            chunk->transform.SetLocalPosition({static_cast<float>(i - 1), 0.0f, 0.0f});
            chunk->transform.SetLocalScale({0.9f, 1.8f, 0.4f});
            auto* body = chunk->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            chunk->AddComponent<BoxCollider>();
            chunks.push_back(body);
        }
    });
    w->StepSeconds(0.5f);
    for (Rigidbody* c : chunks) EXPECT_NEAR(c->transform().position().y, 1.0f, 1e-5f) << "kinematic chunks hold still";

    const glm::vec3 runnerAt(0.0f, 0.5f, 4.0f);
    for (Rigidbody* c : chunks) {
        // Released before the pushes, since a kinematic body is moved by code and does not respond
        // to forces.
        c->SetIsKinematic(false);
        // The blast centre is one unit in front of the wall and half a unit below the chunks'
        // centres. The left chunk is therefore pushed along (-1, 0.5, 1) and the right one along
        // (1, 0.5, 1), which is what spreads them.
        c->AddExplosionForce(300.0f, runnerAt, 200.0f);
        c->AddForce(glm::vec3(0.0f, 0.0f, 10.0f), ForceMode::Impulse);
    }
    w->StepSeconds(0.5f);
    for (Rigidbody* c : chunks) EXPECT_GT(c->transform().position().z, 6.0f) << c->gameObject().name << " flew on";
    // The outer chunks started at exactly -1 and 1, so any sideways movement outward passes.
    EXPECT_LT(chunks[0]->transform().position().x, -1.0f) << "the left chunk goes left";
    EXPECT_GT(chunks[2]->transform().position().x, 1.0f) << "the right chunk goes right";
}

TEST(PhysicsScenarios, RagdollBonesHeldAsKinematicTriggersFallWhenReleased) {
    std::vector<Rigidbody*> bones;
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* hips = s.Create("Hips");
        hips->transform.SetPosition({0.0f, 2.0f, 0.0f});
        GameObject* parent = hips;
        // Builds a chain in which each bone is the child of the one before and has its own body.
        // Bones are 0.6 apart with a radius of 0.25, so neighbours do not overlap.
        for (int i = 0; i < 3; ++i) {
            GameObject* bone = i == 0 ? hips : s.Create("Bone" + std::to_string(i), parent);
            if (i > 0) bone->transform.SetLocalPosition({0.0f, 0.0f, 0.6f});
            bones.push_back(bone->AddComponent<Rigidbody>());
            bone->AddComponent<SphereCollider>()->SetRadius(0.25f);
            parent = bone;
        }
        // Held: every bone kinematic and its collider a trigger, as at the start of a fight.
        for (Rigidbody* b : bones) {
            b->SetIsKinematic(true);
            b->GetComponent<SphereCollider>()->SetIsTrigger(true);
        }
    });
    w->StepSeconds(0.5f);
    EXPECT_NEAR(w->Find("Hips")->transform.position().y, 2.0f, 1e-5f);
    for (Rigidbody* b : bones) {
        // Both switches are needed: a bone left kinematic would hang in the air, and one left a
        // trigger would fall through the ground.
        b->SetIsKinematic(false);
        b->GetComponent<SphereCollider>()->SetIsTrigger(false);
        b->AddForce({0.0f, 0.0f, 5.0f}, ForceMode::Impulse);
        b->AddForce({0.0f, 10.0f, 0.0f}, ForceMode::Impulse);
    }
    w->StepSeconds(4.0f);
    for (Rigidbody* b : bones) {
        // A sphere at rest has its centre one radius above the ground. The height is a world
        // position, so it holds for nested bones too, whatever their parents did.
        EXPECT_NEAR(b->transform().position().y, 0.25f, 0.03f) << b->gameObject().name << " lies on the ground";
        EXPECT_GT(b->transform().position().z, 1.0f) << b->gameObject().name << " was pushed forward";
    }
}

TEST(PhysicsScenarios, ColliderAddedBeforeItsBodyJoinsTheBody) {
    auto w = TestWorld::WithScene([&](Scene& s) {
        MakeGround(s);
        GameObject* crate = s.Create("Crate");
        crate->transform.SetPosition({0.0f, 3.0f, 0.0f});
        // The collider comes first on purpose. It has no body to belong to yet and must move over
        // when the Rigidbody is added.
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
    });
    // Had the crate's collider stayed on its own, the count would be 2 and a fixed box would
    // remain in the world.
    EXPECT_EQ(PhysicsWorld::Current().standaloneColliderCount(), 1u) << "only the ground stands alone";
    w->StepSeconds(3.0f);
    EXPECT_NEAR(w->Find("Crate")->transform.position().y, 0.5f, 0.03f);
}

TEST(PhysicsScenarios, SceneReloadLeavesNothingBehind) {
    BuildList list;
    // The builder captures this by reference. It is declared before the world and so outlives it.
    int builds = 0;
    list.Add(0, "Level", [&](Scene& s) {
        ++builds;
        MakeGround(s);
        GameObject* crate = s.Create("Crate");
        crate->transform.SetPosition({0.0f, 3.0f, 0.0f});
        crate->AddComponent<Rigidbody>();
        crate->AddComponent<BoxCollider>();
    });
    TestWorld w(std::move(list));
    w.Boot(0);
    w.StepSeconds(0.5f);
    w.engine().LoadScene(0);
    // The counts are read only after a further step, by which time the reload must be complete.
    w.Step();
    EXPECT_EQ(builds, 2);
    PhysicsWorld& physics = PhysicsWorld::Current();
    // One crate body and one ground collider, as after a first build. Leftovers from the old scene
    // would raise either count.
    EXPECT_EQ(physics.bodyCount(), 1u);
    EXPECT_EQ(physics.standaloneColliderCount(), 1u);
    // In 0.5 s the first crate fell about 1.2 units, so a height near 3 can only belong to a new
    // one.
    EXPECT_NEAR(w.Find("Crate")->transform.position().y, 3.0f, 0.1f) << "the new crate starts afresh";
}

}  // namespace
