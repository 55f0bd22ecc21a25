#include "content/prefabs/arena/ArenaSurroundings.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "content/models/ModelMaterials.h"
#include "content/models/ModelParts.h"
#include "content/models/PropMeshes.h"
#include "engine/graphics/GroundShadow.h"
#include "engine/graphics/MeshBuilder.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/TextureGenerator.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"

using engine::GameObject;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Primitives;
using ModelParts::AddPart;
using ModelParts::Rgb;

namespace {

// The floor lies this far below the track and the ring's base, so the track reads as a walkway
// over it and a fall off the track still falls.
constexpr float kGroundDepth = 1.2f;
constexpr float kGroundSize = 900.0f;  // reaches the far clip's horizon from anywhere on a track
constexpr float kGroundCell = 6.0f;    // metres per tile of its pattern
constexpr float kStageRadius = 7.2f;   // the crowd stands on it
constexpr float kStandsRadius = 9.6f;  // first row of the stands
constexpr int kStandRows = 3;
constexpr int kStandSegments = 14;  // per row, over the half ring behind the crowd
constexpr float kShadowSize = 1.3f;

void AddRenderer(GameObject& object, std::shared_ptr<const Mesh> mesh, std::shared_ptr<engine::Material> material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
}

std::shared_ptr<const Mesh> StageMesh() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        MeshBuilder b;
        // Two steps down from the ring to the floor, the top just below the ring's base.
        AddPart(b, Primitives::Cylinder(kStageRadius + 0.8f, kGroundDepth * 0.5f, 48), Rgb(176, 168, 200),
                {{0.0f, -kGroundDepth * 0.75f, 0.0f}});
        AddPart(b, Primitives::Cylinder(kStageRadius, kGroundDepth * 0.5f - 0.02f, 48), Rgb(206, 198, 226),
                {{0.0f, -kGroundDepth * 0.25f - 0.02f, 0.0f}});
        return std::make_shared<const Mesh>(b.Build("ArenaStage"));
    }();
    return mesh;
}

// Rising rows of benches on the far side of the ring from the fight cameras, in the game's
// colours, row by row.
std::shared_ptr<const Mesh> StandsMesh() {
    static const std::shared_ptr<const Mesh> mesh = [] {
        const glm::vec4 rowColors[kStandRows] = {Rgb(236, 150, 190), Rgb(150, 180, 236), Rgb(244, 210, 130)};
        MeshBuilder b;
        for (int row = 0; row < kStandRows; ++row) {
            const float radius = kStandsRadius + 1.2f * static_cast<float>(row);
            const float height = kGroundDepth + 0.2f + 0.6f * static_cast<float>(row);
            const float width = std::numbers::pi_v<float> * radius / kStandSegments * 1.04f;
            for (int i = 0; i < kStandSegments; ++i) {
                const float angle = std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kStandSegments;
                const glm::vec3 at{std::cos(angle) * radius, height * 0.5f - kGroundDepth, std::sin(angle) * radius};
                const float yaw = 90.0f - angle * 180.0f / std::numbers::pi_v<float>;
                AddPart(b, Primitives::Box({width, height, 1.0f}), rowColors[row], {at, {0.0f, yaw, 0.0f}});
            }
        }
        return std::make_shared<const Mesh>(b.Build("ArenaStands"));
    }();
    return mesh;
}

}  // namespace

GameObject* BuildGround(engine::Scene& scene, const LevelLayout& layout) {
    GameObject* ground = scene.Create("ground");
    ground->transform.SetPosition({layout.arenaCentre.x, layout.arenaCentre.y - kGroundDepth, layout.arenaCentre.z});
    auto tiles =
        engine::TextureGenerator::Checker("GroundTiles", 64, 64, 2, {196, 226, 170, 255}, {182, 214, 156, 255});
    auto material = std::make_shared<engine::Material>("Ground", glm::vec4(1.0f), std::move(tiles));
    material->SetTextureScale("_BaseMap", glm::vec2(kGroundSize / (kGroundCell * 2.0f)));
    static const auto plane = std::make_shared<const Mesh>(Primitives::Plane(kGroundSize, kGroundSize));
    AddRenderer(*ground, plane, std::move(material));
    return ground;
}

void AddArenaStage(GameObject& arena) {
    GameObject* stage = arena.AddChild("stage");
    AddRenderer(*stage, StageMesh(), ModelMaterials::Plain("ArenaStage"));
    AddRenderer(*stage->AddChild("stands"), StandsMesh(), ModelMaterials::Plain("ArenaStands"));
}

namespace {

void AddFighterShadow(engine::Scene& scene, const LevelLayout& layout, const char* name,
                      const std::vector<GameObject*>& models) {
    GameObject* object = scene.Create(name);
    object->transform.SetLocalScale({kShadowSize, 1.0f, kShadowSize});
    static const auto quad = std::make_shared<const Mesh>(Primitives::Plane(1.0f, 1.0f));
    auto blot = engine::TextureGenerator::SoftDisc("ShadowBlot", 64, {20, 14, 30, 255});
    AddRenderer(*object, quad, std::make_shared<engine::Material>("Shadow", glm::vec4(1.0f, 1.0f, 1.0f, 0.5f), blot));
    auto* shadow = object->AddComponent<engine::GroundShadow>();
    shadow->groundY = layout.arenaCentre.y + PropMeshes::arenaTop;
    for (GameObject* model : models)
        if (model) shadow->casters.emplace_back(model);
}

GameObject* ObjectOf(const engine::Ref<engine::Animator>& model) { return model ? &model->gameObject() : nullptr; }

}  // namespace

void AddFighterShadows(engine::Scene& scene, const LevelLayout& layout, const Player& fighter, const Enemy& enemy) {
    AddFighterShadow(scene, layout, "playerShadow", {ObjectOf(fighter.femaleplayer), ObjectOf(fighter.malePlayer)});
    AddFighterShadow(scene, layout, "enemyShadow",
                     {ObjectOf(enemy.femaleplayer), ObjectOf(enemy.malePlayer), enemy.bonusHitObject.get()});
}
