#include <gtest/gtest.h>

#include "engine/anim/SkeletalPlayer.h"
#include "engine/anim/SkeletalPose.h"
#include "engine/graphics/GltfLoader.h"
#include "tests/support/GltfFixture.h"

using namespace engine;

namespace {

std::shared_ptr<const SkinnedModel> Small() {
    const GltfLoadResult result = LoadGltfModel(GltfFixture().Glb(), "small.glb");
    EXPECT_TRUE(result.model) << result.error;
    return result.model;
}

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Every vertex of the fixture as the vertex shader places it at `seconds` into "Bend".
std::vector<glm::vec3> Skinned(const SkinnedModel& model, float seconds) {
    SkeletonPose pose;
    SampleClip(*model.FindClip("Bend"), seconds, model.skeleton, pose);
    std::vector<glm::mat4> skin;
    SkinMatrices(model.skeleton, pose, skin);
    const Mesh& mesh = *model.FindMesh("Triangle");
    std::vector<glm::vec3> out;
    for (std::size_t v = 0; v < mesh.vertexCount(); ++v) out.push_back(SkinPosition(mesh, v, mesh.positions[v], skin));
    return out;
}

}  // namespace

TEST(SkeletalPose, TheRestPoseLeavesEveryVertexWhereItIs) {
    const auto model = Small();
    const auto at = Skinned(*model, 0.0f);
    ExpectNear(at[0], {1, 0, 0});
    ExpectNear(at[1], {1, 1, 0});
    ExpectNear(at[2], {0, 2, 0});
}

TEST(SkeletalPose, AQuarterTurnOfTheTipMovesItsVerticesByHand) {
    const auto model = Small();
    const auto at = Skinned(*model, 1.0f);
    // Vertex 0 rides on Root alone and stays.
    ExpectNear(at[0], {1, 0, 0});
    // Vertex 2, one metre above Tip's pivot (0, 1, 0), turns a quarter about z to its left.
    ExpectNear(at[2], {-1, 1, 0});
    // Vertex 1 is half on each: (1, 1, 0) on Root, and on Tip (1, 0, 0) from the pivot turns to
    // (0, 1, 0), so (0, 2, 0); halfway between the two.
    ExpectNear(at[1], {0.5f, 1.5f, 0});
}

TEST(SkeletalPose, HalfwayThroughTheClipTurnsAnEighth) {
    const auto model = Small();
    const auto at = Skinned(*model, 0.5f);
    const float c = std::cos(glm::radians(45.0f));
    ExpectNear(at[2], {-c, 1.0f + c, 0});
}

TEST(SkeletalPose, BlendWeightsMoveVerticesInProportion) {
    const auto model = Small();
    const Mesh& mesh = *model->FindMesh("Triangle");
    std::vector<glm::vec3> out;
    const float half[] = {50.0f};
    mesh.BlendedPositions(half, out);
    ExpectNear(out[0], {1.5f, 0, 0});
    ExpectNear(out[2], {0, 2, 0});
    const float full[] = {100.0f};
    mesh.BlendedPositions(full, out);
    ExpectNear(out[0], {2, 0, 0});
}

TEST(SkeletalPlayer, CrossFadesFromOneClipToTheNext) {
    const auto model = Small();
    SkeletalPlayer player;
    player.Request({"Bend", false, 1.0f, ""});
    player.Advance(1.0f);
    SkeletonPose bent;
    player.Evaluate(*model, bent);
    EXPECT_NEAR(glm::angle(bent.joints[1].rotation), glm::radians(90.0f), 1e-3f);
    // An unknown clip is the rest pose; the switch eases from the bend to it.
    player.Request({"Rest", true, 1.0f, ""});
    SkeletonPose start, later;
    player.Evaluate(*model, start);
    EXPECT_NEAR(glm::angle(start.joints[1].rotation), glm::radians(90.0f), 1e-3f);
    player.Advance(SkeletalPlayer::kFadeSeconds);
    player.Evaluate(*model, later);
    EXPECT_NEAR(glm::angle(later.joints[1].rotation), 0.0f, 1e-3f);
}
