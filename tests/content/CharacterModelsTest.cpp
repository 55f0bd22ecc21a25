// The characters drawn from their model files: a headless level never reads them, and what the
// characters wear stays on them (inside the body's box, give or take a hat's height) whether
// the body is at its thinnest or its fattest.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>
#include <vector>

#include "content/models/CharacterModels.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

namespace {

// The box of `body`'s mesh with its fat shape at `fat`, in world space (the rest pose).
engine::Bounds BodyBox(const engine::SkinnedMesh& body, float fat) {
    engine::Bounds box;
    const auto mesh = body.ResolvedMesh();
    if (!mesh) return box;
    std::vector<glm::vec3> at;
    const float weights[] = {fat};
    mesh->BlendedPositions(weights, at);
    const glm::mat4 toWorld = body.gameObject().transform.localToWorldMatrix();
    for (const glm::vec3& p : at) box.Encapsulate(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    return box;
}

engine::Bounds PieceBox(const engine::MeshRenderer& piece) {
    engine::Bounds box;
    const glm::mat4 toWorld = piece.gameObject().transform.localToWorldMatrix();
    for (const glm::vec3& p : piece.mesh->positions) box.Encapsulate(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    return box;
}

}  // namespace

// Each test of a ctest run is a process of its own, so nothing else has read the files first.
TEST(CharacterModels, AHeadlessLevelNeverReadsTheModelFiles) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
    world.Step(30);
    EXPECT_FALSE(CharacterModels::File(CharacterKind::Girl)->read());
    EXPECT_FALSE(CharacterModels::File(CharacterKind::Boy)->read());
}

TEST(CharacterModels, EveryWornPieceStaysOnTheBodyAtEverySize) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
    world.Step(2);
    int checked = 0;
    std::vector<engine::SkinnedMesh*> bodies;
    for (const auto& root : world.engine().activeScene()->roots())
        for (auto* body : root->GetComponentsInChildren<engine::SkinnedMesh>(true)) bodies.push_back(body);
    for (engine::SkinnedMesh* body : bodies) {
        if (!body->model) continue;
        for (float fat : {0.0f, 100.0f}) {
            const engine::Bounds box = BodyBox(*body, fat);
            ASSERT_FALSE(box.empty()) << body->gameObject().name;
            for (auto* piece : body->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
                if (!piece->mesh || piece->mesh->positions.empty()) continue;
                EXPECT_EQ(piece->followBody.get(), body) << piece->gameObject().name << " does not follow its body";
                const engine::Bounds worn = PieceBox(*piece);
                // Hats and big hair stand above the crown and round the head; soles a little
                // under the feet. The slack is in the body's own metres.
                const float scale = body->gameObject().transform.lossyScale().y;
                const glm::vec3 below = glm::vec3(0.2f, 0.02f, 0.2f) * scale;
                const glm::vec3 above = glm::vec3(0.2f, 0.35f, 0.2f) * scale;
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(worn.min, box.min - below)) &&
                            glm::all(glm::lessThanEqual(worn.max, box.max + above)))
                    << piece->gameObject().name << " on " << body->gameObject().name << " at fat " << fat << ": "
                    << glm::to_string(worn.min) << " to " << glm::to_string(worn.max) << " in "
                    << glm::to_string(box.min) << " to " << glm::to_string(box.max);
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 100) << "every hair style, hat, pair of glasses and shoe of the runner and the fighter";
}
