/*
 * Turns a spot into a cheering spectator by deriving its kind, dress, skin, build, scale and
 * rhythm from one index, with remainders of differing lengths so that neighbours do not look
 * alike.
 */
#include "content/prefabs/characters/CrowdFigurePrefab.h"

#include <array>
#include <string>

#include "content/models/CharacterModels.h"
#include "content/models/ModelMaterials.h"
#include "content/models/OutfitCatalog.h"
#include "engine/graphics/SkinnedMesh.h"

namespace {

constexpr std::array<glm::vec4, 4> kSkinTones{
    {{1.0f, 1.0f, 1.0f, 1.0f}, {0.86f, 0.74f, 0.64f, 1.0f}, {0.62f, 0.47f, 0.38f, 1.0f}, {0.95f, 0.86f, 0.8f, 1.0f}}};
constexpr std::array<float, 6> kBodySizes{10.0f, 60.0f, 30.0f, 90.0f, 0.0f, 45.0f};

}  // namespace

void AddSpectatorFigure(engine::GameObject& spot, int index, glm::vec4 tint) {
    // index must be zero or more: a negative one would wrap to a huge value here.
    const auto i = static_cast<std::size_t>(index);
    const CharacterKind kind = index % 2 == 0 ? CharacterKind::Boy : CharacterKind::Girl;
    auto* body = spot.AddComponent<engine::SkinnedMesh>();
    body->model = CharacterModels::File(kind);
    // Far from every camera: the lightest mesh alone.
    body->meshName = CharacterModels::crowdMesh;
    body->sizeTurns = CharacterModels::ArmsOutForSize();
    // The tier changes every six figures. Index 7 is a girl of tier 7 / 6 = 1, with skin tone 7 %
    // 4 = 3 and body size entry 7 % 6 = 1, which is 60. The tier's list must not be empty, as its
    // size is the divisor.
    const auto& dresses = OutfitCatalog::Of(kind).Dresses(static_cast<OutfitCatalog::DressTier>((i / 6) % 3));
    const OutfitCatalog::DressLook& dress = dresses[(i * 5) % dresses.size()];
    body->SetMaterials({ModelMaterials::Plain("SpectatorSkin", kSkinTones[i % kSkinTones.size()] * tint),
                        ModelMaterials::Plain(std::string("Spectator") + dress.name, dress.main * tint)});
    body->SetBlendShapeWeight(0, kBodySizes[i % kBodySizes.size()]);
    const float speed = 0.85f + 0.07f * static_cast<float>(index % 5);
    const float phase = 0.13f * static_cast<float>(index);
    // Captured by value, since the chooser outlives this call.
    body->poseChooser = [speed, phase](const engine::GameObject&) {
        // No mood and no blinking: a face that never changes never re-blends the mesh.
        return engine::PoseRequest{"Cheer", true, speed, "", phase, false};
    };
    spot.transform.SetLocalScale(glm::vec3(0.92f + 0.03f * static_cast<float>(index % 4)));
}
