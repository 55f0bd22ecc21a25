// The models the level scenes use: consistent character bodies from their model files, a fat
// shape that widens the middle of the body and leaves the top of the head and the feet alone
// (where hats, glasses and shoes sit), and a timing bar the arrow sweeps fully.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/models/CharacterMeshes.h"
#include "content/models/CharacterModels.h"
#include "content/models/ModelMaterials.h"
#include "content/models/PropMeshes.h"
#include "content/models/TimingBarLook.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/fight/BarMeter.h"
#include "game/fight/BarMeterZone.h"
#include "game/fight/Enemy.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

namespace {

// Widest |x| and deepest |z| reached by the points that start at a height in [low, high] and
// within `halfWidth` of the middle (so the arms do not count).
glm::vec2 Extent(const std::vector<glm::vec3>& start, const std::vector<glm::vec3>& points, float low, float high,
                 float halfWidth) {
    glm::vec2 extent{0.0f};
    for (std::size_t i = 0; i < points.size(); ++i)
        if (start[i].y >= low && start[i].y <= high && std::abs(start[i].x) <= halfWidth)
            extent = glm::max(extent, glm::vec2(std::abs(points[i].x), std::abs(points[i].z)));
    return extent;
}

float LargestMove(const std::vector<glm::vec3>& before, const std::vector<glm::vec3>& after, float low, float high) {
    float largest = 0.0f;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i].y >= low && before[i].y <= high) largest = std::max(largest, glm::length(after[i] - before[i]));
    return largest;
}

std::shared_ptr<const engine::Mesh> BodyOf(CharacterKind kind, const char* mesh = CharacterModels::nearMesh) {
    const auto model = CharacterModels::File(kind)->Get();
    return model ? model->FindMesh(mesh) : nullptr;
}

class CharacterBody : public ::testing::TestWithParam<CharacterKind> {};

TEST_P(CharacterBody, IsConsistentWithTheFatShapeFirstAndTheFaceAfter) {
    for (const char* name : {CharacterModels::nearMesh, CharacterModels::farMesh}) {
        const auto body = BodyOf(GetParam(), name);
        ASSERT_NE(body, nullptr) << name;
        EXPECT_EQ(body->Validate(), "");
        EXPECT_TRUE(body->skinned());
        EXPECT_EQ(body->subMeshCount(), 2u) << "the skin and the dress";
        ASSERT_GE(body->blendShapes.size(), 6u);
        EXPECT_EQ(body->BlendShapeIndex(CharacterMeshes::fatShapeName), 0);
        for (const char* mood : {"blink", "smile", "effort", "hurt", "knockedOut"})
            EXPECT_GT(body->BlendShapeIndex(mood), 0) << mood;
        EXPECT_EQ(body->BlendShapeIndex("cap") > 0, GetParam() == CharacterKind::Boy);
    }
    EXPECT_EQ(CharacterMeshes::Hair(GetParam())->Validate(), "");
    // Read once: every model of every scene shares the same read-only mesh.
    EXPECT_EQ(BodyOf(GetParam()), BodyOf(GetParam()));
}

TEST_P(CharacterBody, FatShapeWidensBellyAndHipsButNotFeetOrCrown) {
    const auto body = BodyOf(GetParam());
    ASSERT_NE(body, nullptr);
    std::vector<glm::vec3> thin, fat;
    const float none[] = {0.0f};
    const float full[] = {100.0f};
    body->BlendedPositions(none, thin);
    body->BlendedPositions(full, fat);

    // Below the hands: the hips (and the skirt) widen.
    EXPECT_GT(Extent(thin, fat, 0.7f, 0.78f, 0.3f).x, Extent(thin, thin, 0.7f, 0.78f, 0.3f).x * 1.15f) << "hips";
    // Between the arms: the belly pushes forward.
    EXPECT_GT(Extent(thin, fat, 0.8f, 1.1f, 0.2f).y, Extent(thin, thin, 0.8f, 1.1f, 0.2f).y * 1.5f) << "belly";
    EXPECT_LT(LargestMove(thin, fat, -1.0f, 0.1f), 0.01f) << "feet";
    EXPECT_LT(LargestMove(thin, fat, 1.62f, 3.0f), 0.01f) << "eyes and crown";
}

TEST_P(CharacterBody, MaterialSlotOneIsTheDress) {
    const auto slots = ModelMaterials::BodySlots(GetParam());
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_NE(slots[1]->name.find(GetParam() == CharacterKind::Girl ? "Dress" : "Belt"), std::string::npos);
    // Each call gives fresh materials: a change in one scene must not reach the next.
    EXPECT_NE(ModelMaterials::BodySlots(GetParam())[1], slots[1]);
    EXPECT_GE(ModelMaterials::DressChoices(GetParam()).size(), 2u) << "entry 0 is never drawn";
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterBody, ::testing::Values(CharacterKind::Girl, CharacterKind::Boy));

TEST(LevelSceneProps, EveryPropMeshIsConsistent) {
    const std::shared_ptr<const engine::Mesh> props[] = {PropMeshes::Burger(),     PropMeshes::Cucumber(),
                                                         PropMeshes::Arena(),      PropMeshes::Crate(),
                                                         PropMeshes::CratePiece(), PropMeshes::Spectator()};
    for (const auto& mesh : props) {
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Validate(), "") << mesh->name;
        EXPECT_GT(mesh->triangleCount(), 0u) << mesh->name;
    }
}

// The sweep must carry the arrow past the outermost zone edge on both sides.
TEST(LevelSceneTimingBar, ArrowSweepReachesEveryZone) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
    world.Step(1);
    ASSERT_TRUE(BarMeter::instance);
    engine::GameObject& bar = BarMeter::instance->gameObject();
    for (engine::GameObject* o = &bar; o; o = o->parent()) o->SetActive(true);
    float lowest = 1.0f, highest = -1.0f;
    for (int frame = 0; frame < 120; ++frame) {
        world.Step(1);
        const float x = bar.child(0)->transform.localPosition().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_LT(lowest, -0.4769f);
    EXPECT_GT(highest, 0.4769f);
    EXPECT_GE(lowest, -0.5f);
    EXPECT_LE(highest, 0.5f);
    // The bar's face spans the whole sweep, and each inner band ends where the blow changes.
    const auto bands = TimingBarLook::Bands();
    EXPECT_FLOAT_EQ(bands.front().halfWidth, 0.5f);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const float edge = bands[i].halfWidth;
        EXPECT_NE(BarMeterZone::Find(edge - 0.001f, 35.0f).index, BarMeterZone::Find(edge + 0.001f, 35.0f).index)
            << "band edge " << edge;
    }
}

// The opponent shows the same models as the fighter, and a bonus fight puts its crate in their place.
TEST(LevelSceneOpponent, BonusFightShowsTheCrateInsteadOfTheModels) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(6));  // a bonus fight level
    world.Step(1);
    ASSERT_TRUE(Enemy::instance);
    Enemy& enemy = *Enemy::instance;
    EXPECT_TRUE(enemy.isBonus);
    ASSERT_TRUE(enemy.bonusHitObject);
    ASSERT_TRUE(enemy.bonusAnim);
    EXPECT_TRUE(enemy.bonusHitObject->activeInHierarchy());
    EXPECT_EQ(enemy.bonusHitObject->childCount(), 4u);
    for (const auto& piece : enemy.bonusHitObject->children()) EXPECT_FALSE(piece->activeSelf());
    EXPECT_FALSE(enemy.gameObject().Find("Girl")->activeInHierarchy());
    EXPECT_FALSE(enemy.gameObject().Find("Boy")->activeInHierarchy());
}

}  // namespace
