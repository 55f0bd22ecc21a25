/*
 * Exercises a skinned renderer's material slots and blend shape weights, and the vertex positions
 * baked from them. The fixture builds a scene with one object whose mesh has two shapes with
 * simple, known offsets, so the tests can predict each baked vertex by hand. Weights go in by
 * shape index, raise a revision when they change and are applied to the rest pose on baking. A
 * last test checks how a mesh refuses a shape of the wrong length.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/SkinnedMesh.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A body with a fat shape (0) that pushes every vertex out by 0.2 and a second shape that
// lifts every vertex by 1.
std::shared_ptr<const Mesh> BodyMesh() {
    Mesh body = Primitives::Sphere(0.5f, 8, 6);
    body.name = "Body";
    // The offsets are computed from the body's own positions and normals, so the sphere must be
    // complete before this call.
    body.blendShapes.push_back(MeshBuilder::InflateShape(body, "Fat", [](const glm::vec3&) { return 0.2f; }));
    EXPECT_TRUE(body.AddBlendShape("Lift", std::vector<glm::vec3>(body.vertexCount(), {0.0f, 1.0f, 0.0f})));
    return std::make_shared<const Mesh>(std::move(body));
}

}  // namespace

// The scene owns the component, so `body` is valid only as long as `world` lives.
class SkinnedMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        skin = std::make_shared<Material>("Skin");
        dressA = std::make_shared<Material>("DressA");
        dressB = std::make_shared<Material>("DressB");
        hair = std::make_shared<Material>("Hair");
        world = TestWorld::WithScene([this](Scene& s) {
            body = s.Create("Girl")->AddComponent<SkinnedMesh>();
            body->mesh = BodyMesh();
            body->SetMaterials({skin, dressA, hair});
        });
    }
    std::shared_ptr<Material> skin, dressA, dressB, hair;
    std::unique_ptr<TestWorld> world;
    SkinnedMesh* body = nullptr;
};

TEST_F(SkinnedMeshTest, ReplacingTheDressSlotLeavesTheOtherSlots) {
    // `auto` drops the reference and makes a copy, so the edit below reaches the renderer only
    // through SetMaterials.
    auto mats = body->materials();
    mats[1] = dressB;
    EXPECT_EQ(body->materials()[1], dressA) << "the copy is not the renderer's list";
    body->SetMaterials(mats);
    ASSERT_EQ(body->materials().size(), 3u);
    EXPECT_EQ(body->materials()[0], skin);
    EXPECT_EQ(body->materials()[1], dressB);
    EXPECT_EQ(body->materials()[2], hair);

    // Handing a whole list from another model (the shop's preview) replaces all slots.
    body->SetMaterials({skin, dressA});
    EXPECT_EQ(body->materials().size(), 2u);
    EXPECT_EQ(body->materials()[1], dressA);
}

TEST_F(SkinnedMeshTest, BlendShapeWeightsAreStoredAsWritten) {
    EXPECT_EQ(body->blendShapeCount(), 2);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 0.0f) << "never set";
    // Reading a shape that does not exist gives 0 and, as the log check at the end shows, no
    // warning.
    EXPECT_EQ(body->GetBlendShapeWeight(7), 0.0f);
    struct Case {
        int index;
        float weight;
    };
    // Weights are percentages but are not clamped or rounded: 104 and 66.666672 must read back
    // exactly.
    const Case cases[] = {{0, 35.0f}, {0, 100.0f}, {1, 12.5f}, {0, 0.0f}, {0, 104.0f}, {0, 66.666672f}};
    for (const Case& c : cases) {
        body->SetBlendShapeWeight(c.index, c.weight);
        EXPECT_EQ(body->GetBlendShapeWeight(c.index), c.weight) << c.index << " " << c.weight;
    }
    EXPECT_EQ(body->GetBlendShapeWeight(1), 12.5f) << "shapes are independent";
    EXPECT_FALSE(world->log().Contains("SkinnedMesh"));
}

TEST_F(SkinnedMeshTest, BadIndexOrWeightWarnsOnceAndChangesNothing) {
    body->SetBlendShapeWeight(0, 40.0f);
    // Ten bad calls of two kinds, a negative index and a NaN weight, share a single warning, so a
    // fault repeated every frame cannot flood the log.
    for (int i = 0; i < 5; ++i) {
        body->SetBlendShapeWeight(-1, 10.0f);
        body->SetBlendShapeWeight(0, std::nanf(""));
    }
    EXPECT_EQ(body->GetBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(world->log().Count("SkinnedMesh on 'Girl'"), 1);
}

TEST_F(SkinnedMeshTest, BakedPositionsFollowTheWeights) {
    const Mesh& m = *body->mesh;
    std::vector<glm::vec3> baked;
    body->BakePositions(baked);
    ASSERT_EQ(baked.size(), m.vertexCount());
    EXPECT_EQ(baked, m.positions) << "all weights 0: the rest pose";

    const auto before = body->weightsRevision();
    body->SetBlendShapeWeight(0, 50.0f);
    body->SetBlendShapeWeight(1, 100.0f);
    EXPECT_GT(body->weightsRevision(), before);
    body->BakePositions(baked);
    for (std::size_t v = 0; v < m.vertexCount(); ++v) {
        // Weights scale as percentages: 50 of the 0.2 inflation is 0.1 along the normal, and 100
        // of the lift is the full 1 in y. The shapes add up.
        const glm::vec3 expected = m.positions[v] + m.normals[v] * 0.1f + glm::vec3(0, 1, 0);
        ASSERT_NEAR(glm::distance(baked[v], expected), 0.0f, 1e-5f) << "vertex " << v;
    }
    // The revision tells whether the weights changed, so a write of the value already stored must
    // leave it alone.
    const auto same = body->weightsRevision();
    body->SetBlendShapeWeight(0, 50.0f);
    EXPECT_EQ(body->weightsRevision(), same) << "writing the same weight is no change";
}

TEST(Mesh, AddBlendShapeRejectsAMismatchedShape) {
    // Created before the rejected call so that it can catch the message.
    LogCapture log;
    Mesh m = Primitives::Box();
    // Three offsets for 24 vertices: the mesh must stay unchanged, and the refused name must not
    // be found afterwards.
    EXPECT_FALSE(m.AddBlendShape("Short", std::vector<glm::vec3>(3)));
    EXPECT_TRUE(m.blendShapes.empty());
    EXPECT_TRUE(log.Contains("blend shape 'Short'"));
    EXPECT_EQ(m.BlendShapeIndex("Short"), -1);
    ASSERT_TRUE(m.AddBlendShape("Ok", std::vector<glm::vec3>(m.vertexCount())));
    EXPECT_EQ(m.BlendShapeIndex("Ok"), 0);
    EXPECT_EQ(m.Validate(), "");
}
