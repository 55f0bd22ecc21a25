#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/TextMesh.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/flyBarMeter.h"
#include "game/run/flyenemy.h"
#include "game/run/parts.h"
#include "tests/support/TestWorld.h"

namespace {

TrajectoryScript* AttackFlight() {
    for (TrajectoryScript* flight : engine::FindObjectsOfType<TrajectoryScript>(true)) {
        if (!flight->isFly) return flight;
    }
    return nullptr;
}

class FlyPrefabTest : public ::testing::TestWithParam<int> {};

// Every fly level links its launch zone, bar, enemy and tiles into one launch.
TEST_P(FlyPrefabTest, TheLaunchZoneBarEnemyAndTilesAreLinked) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(GetParam()));
    world.Step(2);
    TrajectoryScript* attack = AttackFlight();
    ASSERT_NE(attack, nullptr);
    auto* enemy = engine::FindObjectOfType<flyenemy>(true);
    ASSERT_NE(enemy, nullptr);
    TrajectoryScript* knockBack = enemy->tS.get();
    ASSERT_NE(knockBack, nullptr);
    EXPECT_TRUE(knockBack->isFly);
    EXPECT_EQ(attack->fE.get(), enemy);
    EXPECT_EQ(attack->flyEnemyTrajectory.get(), knockBack);
    EXPECT_EQ(knockBack->fE.get(), enemy);
    EXPECT_EQ(knockBack->objectToMove.get(), &enemy->gameObject());
    ASSERT_TRUE(attack->targetPosition);
    EXPECT_EQ(attack->targetPosition->parent(), &enemy->gameObject());
    ASSERT_TRUE(knockBack->targetPosition);
    EXPECT_EQ(knockBack->targetPosition->name, "endPoint");
    EXPECT_TRUE(attack->FlyCam && knockBack->FlyCam);
    EXPECT_FALSE(attack->FlyCam->activeSelf());

    // The trigger that starts the launch.
    auto* trigger = attack->GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());

    // The bar waits hidden and fires the attack; it sets the knock-back's height and target.
    ASSERT_TRUE(attack->barCanvas);
    EXPECT_FALSE(attack->barCanvas->activeSelf());
    auto* meter = attack->barCanvas->GetComponentInChildren<flyBarMeter>(true);
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->tS.get(), attack);
    EXPECT_EQ(meter->flyTS.get(), knockBack);
    EXPECT_EQ(meter->endPoint.get(), knockBack->targetPosition.get());
    EXPECT_TRUE(meter->barSlider && meter->barValue && meter->anim && meter->maxLevel);

    // The enemy's bodies wait kinematic and are recognised by the tiles.
    ASSERT_FALSE(enemy->rbs.empty());
    for (const auto& body : enemy->rbs) {
        EXPECT_TRUE(body->isKinematic());
        EXPECT_EQ(body->gameObject().tag, "flyplayer");
    }

    // The tiles wait below the ground, hidden, each with its trigger and number.
    ASSERT_TRUE(attack->endPart);
    ASSERT_EQ(attack->endPart->childCount(), 30u);
    for (std::size_t i = 0; i < attack->endPart->childCount(); ++i) {
        engine::GameObject* tile = attack->endPart->child(i);
        EXPECT_FALSE(tile->activeSelf());
        EXPECT_LT(tile->transform.localPosition().y, 0.0f);
        EXPECT_NE(tile->GetComponent<parts>(), nullptr);
        ASSERT_NE(tile->GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_TRUE(tile->GetComponent<engine::BoxCollider>()->isTrigger());
        ASSERT_GT(tile->childCount(), 0u);
        EXPECT_NE(tile->child(0)->GetComponent<engine::TextMesh>(), nullptr);
    }
    // Distance 0 of the knock-back is the first tile's near edge.
    const float firstTileNear = attack->endPart->child(0)->transform.position().z - 0.5f;
    EXPECT_NEAR(knockBack->targetPosition->transform.position().z, firstTileNear, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(FlyScenes, FlyPrefabTest, ::testing::Values(9, 16, 23));

}  // namespace
