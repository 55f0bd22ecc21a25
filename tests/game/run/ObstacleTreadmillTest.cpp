/*
 * Checks the treadmill from two sides: how its belts scroll their texture maps, and what a visit
 * does to the runner's speed, animation, sounds and health. Most tests use MillScene, which places
 * one prefab treadmill at kMillAt, and move the runner on with MoveRunner and off with
 * MoveRunnerAway. Entering must save the runner's speed and leaving must restore it, so several
 * tests compare the follower's speed before, during and after. Other bodies also cross the belt,
 * to show that they neither start nor end a visit.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/threadmill.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

constexpr glm::vec3 kMillAt{0.0f, 0.0f, 10.0f};

ObstacleScene MillScene(float startHealth = 50.0f) {
    TrackItem mill = MakeItem(TrackItemType::treadmill, kMillAt);
    mill.treadmill.scrollSpeed = 0.3f;
    return ObstacleScene::Build({mill}, startHealth);
}

// Needs a scene whose first item is a treadmill, as MillScene builds it; neither the item nor the
// component is checked.
threadmill& MillOf(const ObstacleScene& s) { return *s.items[0]->GetComponent<threadmill>(); }

}  // namespace

TEST(ObstacleTreadmill, EachBeltAdvancesTheSharedOffsetOnBothMaps) {
    // The scene starts with no items and the mill is put together by hand, because the prefab has
    // one belt and this test needs two.
    auto s = ObstacleScene::Build({});
    engine::GameObject* object = s.world->scene().Create("mill");
    auto* mill = object->AddComponent<threadmill>();
    mill->scrollSpeed = 0.5f;
    for (const char* name : {"belt A", "belt B"}) {
        auto* belt = object->AddChild(name)->AddComponent<engine::MeshRenderer>();
        belt->SetSharedMaterial(std::make_shared<engine::Material>("Belt"));
        mill->mesh.push_back(belt);
    }
    const int frames = 30;
    s.world->Step(frames);
    const float step = TestWorld::frameSeconds * 0.5f;
    // Two belts: the offset moves twice a frame, the second belt one step ahead of the first.
    for (int belt = 0; belt < 2; ++belt) {
        // With frames of 1/60 s a step is 0.5 / 60 = 0.00833. After 30 frames belt 0 was last
        // written at step 59 (-0.4917) and belt 1 at step 60 (-0.5).
        const float expected = -step * static_cast<float>(2 * frames - 1 + belt);
        auto material = mill->mesh[static_cast<std::size_t>(belt)]->material();
        EXPECT_NEAR(material->GetTextureOffset("_BaseMap").x, expected, 1e-4f) << "belt " << belt;
        EXPECT_NEAR(material->GetTextureOffset("_EmissionMap").x, expected, 1e-4f) << "belt " << belt;
        EXPECT_FLOAT_EQ(material->GetTextureOffset("_BaseMap").y, 0.0f);
    }
    // The mill's own offset ends where the last belt left it, at 60 steps.
    EXPECT_NEAR(mill->beltOffset().x, -step * 2.0f * frames, 1e-4f);
}

// Checking the name shows that the renderer's shared slot itself now holds the copy, so the
// material it was built with is no longer the one being scrolled.
TEST(ObstacleTreadmill, ScrollingLeavesTheSharedMaterialAlone) {
    auto s = MillScene();
    auto& mill = MillOf(s);
    ASSERT_EQ(mill.mesh.size(), 1u);
    s.world->Step(10);
    EXPECT_LT(mill.mesh[0]->material()->GetTextureOffset("_BaseMap").x, 0.0f);
    // The belt scrolls its own copy, so treadmills sharing a material never drive each other.
    EXPECT_EQ(mill.mesh[0]->sharedMaterial()->name, "Belt (Instance)");
}

TEST(ObstacleTreadmill, OnTheBeltTheRunnerIsSlowWithQuickStepsAndTheBeltIsHeard) {
    auto s = MillScene();
    s.MoveRunner(kMillAt);
    EXPECT_TRUE(MillOf(s).runnerOnBelt());
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 3.0f);
    EXPECT_FLOAT_EQ(s.runnerAnim->speed(), 2.0f);
    EXPECT_TRUE(s.Sound("threadmill").isPlaying());
    EXPECT_TRUE(s.Sound("threadmill1").isPlaying());

    s.MoveRunnerAway();
    EXPECT_FALSE(MillOf(s).runnerOnBelt());
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 8.0f) << "the speed from before the belt comes back";
    EXPECT_FLOAT_EQ(s.runnerAnim->speed(), 1.0f);
    // The looping sound is paused on leaving, not stopped.
    EXPECT_TRUE(s.Sound("threadmill").isPaused());
}

TEST(ObstacleTreadmill, EveryVisitSlowsTheRunnerAgainAndRestoresItsOwnSpeed) {
    auto s = MillScene();
    // The second speed differs from the first so that a value remembered from the first visit
    // would show: it would bring back 8 instead of 11.
    for (float speed : {8.0f, 11.0f}) {
        s.follower->followSpeed = speed;
        s.MoveRunner(kMillAt);
        EXPECT_FLOAT_EQ(s.follower->followSpeed, 3.0f);
        s.MoveRunnerAway();
        EXPECT_FLOAT_EQ(s.follower->followSpeed, speed);
    }
}

TEST(ObstacleTreadmill, WithoutItsOwnRunnerTheInterfaceRunnerIsUsed) {
    auto s = MillScene();
    // The prefab leaves the player empty; the visit fills it from InGameUI::instance, whose
    // walkingPlayer is the scene's runner.
    EXPECT_FALSE(MillOf(s).player);
    s.MoveRunner(kMillAt);
    EXPECT_EQ(MillOf(s).player.get(), s.runner);
}

TEST(ObstacleTreadmill, SomethingElseOnTheBeltChangesNothing) {
    auto s = MillScene();
    engine::GameObject* crate = s.world->scene().Create("crate");
    // Placed away from the belt before it gets a body and a collider, so its arrival on the belt
    // is a real entry.
    crate->transform.SetPosition(s.away);
    crate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<engine::BoxCollider>();
    crate->transform.SetPosition(kMillAt + glm::vec3(0.0f, 0.5f, 0.0f));
    s.world->Step(4);
    EXPECT_FALSE(MillOf(s).runnerOnBelt());
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 8.0f);
    EXPECT_FALSE(s.Sound("threadmill").isPlaying());
}

// The belt drains 15 health a second from the value shown on entry, and never writes 0.
struct DrainCase {
    // Used as the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    float seconds;
    float lowest;  // the health left lies in [lowest, highest], give or take one step's drain
    float highest;
};

class ObstacleTreadmillDrain : public testing::TestWithParam<DrainCase> {};

TEST_P(ObstacleTreadmillDrain, LeavesTheRunnerWithTheHealthItsStayCost) {
    auto s = MillScene(50.0f);
    // The runner is placed directly because MoveRunner would add three frames to the stay, and the
    // drain depends on its length.
    s.body->gameObject().transform.SetPosition(kMillAt);
    s.world->StepSeconds(GetParam().seconds);
    s.MoveRunnerAway();
    // The runner's health value and body value (the display follows them through the runner).
    const float oneStep = 15.0f * 0.02f + 0.01f;  // one physics step's drain, plus rounding
    const float health = s.runner->playersliderValue;
    // Needed on its own: in the four second case the lower bound below is -0.31 and would let zero
    // through. The full drain would be 60 of 50, so the last positive value, at most about one
    // step's worth, has to remain.
    EXPECT_GT(health, 0.0f);
    EXPECT_GE(health, GetParam().lowest - oneStep);
    EXPECT_LE(health, GetParam().highest + oneStep);
    EXPECT_FLOAT_EQ(s.bodyValue->value(), health);
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 8.0f);
}

INSTANTIATE_TEST_SUITE_P(Stays, ObstacleTreadmillDrain,
                         testing::Values(DrainCase{"TwoSeconds", 2.0f, 20.0f, 20.0f},
                                         DrainCase{"FourSecondsKeepsTheLastPositiveValue", 4.0f, 0.0f, 0.0f}),
                         [](const testing::TestParamInfo<DrainCase>& param) { return std::string(param.param.name); });

TEST(ObstacleTreadmill, SomethingElseLeavingTheBeltDoesNotEndTheRunnersVisit) {
    auto s = MillScene();
    engine::GameObject* piece = s.world->scene().Create("wall piece");
    piece->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    piece->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
    // One metre to the side: the runner's radius of 0.3 and the piece's half width of 0.15 leave
    // them clear of each other while both are on the belt.
    piece->transform.SetPosition(kMillAt + glm::vec3(1.0f, 0.5f, 0.0f));
    s.MoveRunner(kMillAt);
    // The extra 5 m sideways keeps the piece out of the spot where MoveRunnerAway puts the runner
    // later.
    piece->transform.SetPosition(s.away + glm::vec3(5.0f, 0.0f, 0.0f));
    s.world->Step(3);
    EXPECT_TRUE(MillOf(s).runnerOnBelt());
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 3.0f);
    s.MoveRunnerAway();
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 8.0f);
}
