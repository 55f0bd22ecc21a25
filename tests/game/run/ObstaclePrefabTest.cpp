/*
 * Checks what the item prefabs put on obstacles: trigger volumes, tags, child pieces, and tuning
 * copied from the TrackItem into the components. Each test fills in a TrackItem, lets
 * ObstacleScene build and dress it, then reads the finished object through s.items, which keeps
 * the order of the list passed in. One test also moves the runner into a wall, to see the wall's
 * prepared state change.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/jumpObs.h"
#include "game/run/threadmill.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

// Returns the first box marked as a trigger and passes over solid ones, since an object may carry
// several boxes. The result is null when there is none, so callers assert before using it.
engine::BoxCollider* TriggerOf(const engine::GameObject& object) {
    for (engine::BoxCollider* box : object.GetComponents<engine::BoxCollider>())
        if (box->isTrigger()) return box;
    return nullptr;
}

}  // namespace

// Every obstacle the runner meets has a trigger volume its feet pass through.
class ObstacleTriggerVolume : public testing::TestWithParam<TrackItemType> {};

TEST_P(ObstacleTriggerVolume, HoldsTheRunnerStandingOnTheTrack) {
    auto s = ObstacleScene::Build({MakeItem(GetParam(), {0.0f, 0.0f, 10.0f})});
    engine::BoxCollider* trigger = TriggerOf(*s.items[0]);
    ASSERT_NE(trigger, nullptr);
    // A height of 0.3 is the centre of the lower ball of the scene runner's capsule (0.875 - 1.75
    // / 2 + 0.3), so a volume holding this point overlaps a runner standing there.
    EXPECT_TRUE(trigger->ContainsPoint({0.0f, 0.3f, 10.0f}));
}

// No name generator is given, so the cases are numbered by their place in this list; inserting a
// type in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Items, ObstacleTriggerVolume,
                         testing::Values(TrackItemType::treadmill, TrackItemType::jumpPad, TrackItemType::bouncePad,
                                         TrackItemType::actionBox, TrackItemType::fan, TrackItemType::glassWall,
                                         TrackItemType::block, TrackItemType::breakableWall, TrackItemType::walker));

TEST(ObstaclePrefab, ABreakableWallIsTaggedAndHoldsItsPiecesAsKinematicBodies) {
    TrackItem wall = MakeItem(TrackItemType::breakableWall, {0.0f, 0.0f, 10.0f});
    wall.size = {5.8f, 2.4f, 0.4f};
    wall.wall.columns = 6;
    wall.wall.rows = 3;
    auto s = ObstacleScene::Build({wall});
    engine::GameObject& object = *s.items[0];
    EXPECT_EQ(object.tag, "chunks");
    // One child per piece: 6 columns * 3 rows = 18. The count is asserted first, so the loop below
    // cannot pass by having nothing to visit.
    ASSERT_EQ(object.childCount(), 18u);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        auto* body = object.child(i)->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << "piece " << i;
        EXPECT_TRUE(body->isKinematic()) << "piece " << i;
    }
    EXPECT_FALSE(object.GetComponent<engine::MeshRenderer>()->enabled()) << "the pieces draw the wall";
}

TEST(ObstaclePrefab, TheRunnerBurstsAWallItWalksInto) {
    TrackItem wall = MakeItem(TrackItemType::breakableWall, {0.0f, 0.0f, 10.0f});
    auto s = ObstacleScene::Build({wall});
    // The capsule's radius is 0.3, so its front reaches z 9.6. The wall has to react there, 0.4
    // short of its own position.
    s.MoveRunner({0.0f, 0.0f, 9.3f});
    // The burst undoes the two things the wall is built with: the "chunks" tag and the kinematic
    // state of its pieces, sampled here on the first one.
    EXPECT_EQ(s.items[0]->tag, "Untagged");
    EXPECT_FALSE(s.items[0]->child(0)->GetComponent<engine::Rigidbody>()->isKinematic());
}

TEST(ObstaclePrefab, PadsCarryTheirTuningAndASwitchedOffController) {
    TrackItem bounce = MakeItem(TrackItemType::bouncePad, {0.0f, 0.0f, 10.0f});
    // Filled by position; the checks below read the three values back as jumpForce, isStart and
    // isEnd.
    bounce.jump = {6.5f, true, false};
    TrackItem big = MakeItem(TrackItemType::jumpPad, {0.0f, 0.0f, 20.0f});
    // The item is an ordinary jumpPad; with this gap length its component must come out as
    // BigJump.
    big.gapLength = 10.0f;
    auto s = ObstacleScene::Build({bounce, big});
    auto* bouncer = s.items[0]->GetComponent<jumpObs>();
    EXPECT_EQ(bouncer->Type, jumpObs::action::Bounce);
    EXPECT_FLOAT_EQ(bouncer->jumpForce, 6.5f);
    EXPECT_TRUE(bouncer->isStart);
    EXPECT_FALSE(bouncer->isEnd);
    EXPECT_EQ(s.items[1]->GetComponent<jumpObs>()->Type, jumpObs::action::BigJump);
    for (engine::GameObject* pad : s.items) EXPECT_FALSE(pad->GetComponent<engine::Animator>()->enabled());
}

TEST(ObstaclePrefab, ATreadmillScrollsItsBeltAtTheLevelSpeed) {
    TrackItem mill = MakeItem(TrackItemType::treadmill, {0.0f, 0.0f, 10.0f});
    mill.treadmill.scrollSpeed = 0.3f;
    auto s = ObstacleScene::Build({mill});
    auto* component = s.items[0]->GetComponent<threadmill>();
    EXPECT_FLOAT_EQ(component->scrollSpeed, 0.3f);
    ASSERT_EQ(component->mesh.size(), 1u);
    // The scrolling renderer sits on a direct child of the item, not on the item itself.
    EXPECT_EQ(component->mesh[0]->gameObject().parent(), s.items[0]);
    EXPECT_TRUE(component->mesh[0]->material()->texture) << "a belt with a pattern shows its scroll";
}
