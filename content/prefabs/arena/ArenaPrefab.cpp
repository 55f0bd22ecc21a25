#include "content/prefabs/arena/ArenaPrefab.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <string>

#include "content/models/CharacterMeshes.h"
#include "content/models/CharacterModels.h"
#include "content/models/ModelMaterials.h"
#include "content/models/PropMeshes.h"
#include "content/prefabs/arena/ArenaSurroundings.h"
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "content/prefabs/characters/CrowdFigurePrefab.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/fight/Audience.h"
#include "game/fight/ButtCollisionCheck.h"
#include "game/fight/GirlHeaderCamera.h"
#include "game/fight/SumoFighter_AI.h"

using engine::GameObject;

namespace {

// Crowd variants: how many stand in the half ring and how far out. Variant 1 is the one laid
// out in the scene; the crowd picks one at scene start.
struct CrowdVariant {
    int spectators;
    float radius;
    glm::vec4 tint;
};
constexpr CrowdVariant kCrowds[] = {
    {7, 5.2f, {1.0f, 0.92f, 0.85f, 1.0f}},
    {9, 5.5f, {1.0f, 1.0f, 1.0f, 1.0f}},
    {12, 6.0f, {0.88f, 0.94f, 1.0f, 1.0f}},
};
constexpr int kLaidOutCrowd = 1;

// Two waiting wrestlers at the ring's far corners, dressed at random.
constexpr glm::vec3 kSumoSpots[] = {{-3.2f, 0.0f, 3.2f}, {3.2f, 0.0f, 3.2f}};
constexpr int kSumoHairStyles = 3;
constexpr glm::vec4 kSumoSkinTones[] = {
    {0.98f, 0.84f, 0.72f, 1.0f}, {0.82f, 0.62f, 0.46f, 1.0f}, {0.55f, 0.38f, 0.27f, 1.0f}};

// Where the girl's portrait camera stands, from the fighter's spot: in front of her face.
constexpr glm::vec3 kPortraitOffset{-1.2f, 1.7f, 0.0f};

void AddSpectators(GameObject& crowd, const CrowdVariant& variant) {
    // A half ring behind the ring as the cameras see it (the cameras stand at -z).
    for (int i = 0; i < variant.spectators; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(variant.spectators - 1);
        const float angle = std::numbers::pi_v<float> * t;
        GameObject* spectator = crowd.AddChild(i == 0 ? "spectator" : "spectator (" + std::to_string(i) + ")");
        spectator->transform.SetLocalPosition(
            {std::cos(angle) * variant.radius, 0.0f, std::sin(angle) * variant.radius});
        // Facing the ring's centre.
        spectator->transform.SetLocalEulerAngles(
            {0.0f, 180.0f + (90.0f - angle * 180.0f / std::numbers::pi_v<float>), 0.0f});
        AddSpectatorFigure(*spectator, i, variant.tint);
    }
}

void AddCrowds(GameObject& audience) {
    GameObject* crowds = audience.AddChild("crowds");
    int index = 0;
    for (const CrowdVariant& variant : kCrowds) {
        GameObject* crowd = crowds->AddChild("crowd (" + std::to_string(index) + ")");
        AddSpectators(*crowd, variant);
        crowd->SetActive(index == kLaidOutCrowd);
        ++index;
    }
    audience.AddComponent<Audience>();
}

GameObject* AddHeaderCamera(GameObject& parent, glm::vec3 localPosition, glm::vec3 localEuler) {
    // A marker where the portrait is taken from; the header shows the portrait sprites.
    GameObject* camera = parent.AddChild("headerCamera");
    camera->transform.SetLocalPosition(localPosition);
    camera->transform.SetLocalEulerAngles(localEuler);
    camera->SetActive(false);
    return camera;
}

void AddSumoFighter(GameObject& parent, int index, glm::vec3 spot) {
    const CharacterModel model =
        BuildCharacterModel(parent, "sumo (" + std::to_string(index) + ")", CharacterKind::Boy);
    model.object->transform.SetLocalPosition(spot);
    // In the stands, seen from afar like the crowd round them.
    model.body->farMeshName = CharacterModels::crowdMesh;
    // Turned towards the ring's centre.
    model.object->transform.SetLocalEulerAngles({0.0f, spot.x < 0.0f ? 135.0f : -135.0f, 0.0f});
    auto* sumo = model.object->AddComponent<SumoFighter_AI>();
    sumo->skin = model.body;
    for (std::size_t i = 0; i < std::size(kSumoSkinTones); ++i)
        sumo->skins.push_back(ModelMaterials::Plain("SumoSkin (" + std::to_string(i) + ")", kSumoSkinTones[i]));
    sumo->dress = ModelMaterials::DressChoices(CharacterKind::Boy);

    GameObject* hairStyles = model.object->AddChild("hairStyles");
    hairStyles->transform.SetLocalPosition({0.0f, CharacterMeshes::headHeight, 0.0f});
    hairStyles->transform.SetLocalScale(wornOnHeadScale);
    for (int i = 0; i < kSumoHairStyles; ++i) {
        GameObject* style = hairStyles->AddChild("hair (" + std::to_string(i) + ")");
        style->transform.SetLocalScale(glm::vec3(1.0f + 0.12f * static_cast<float>(i)));
        auto* renderer = style->AddComponent<engine::MeshRenderer>();
        renderer->mesh = CharacterMeshes::Hair(CharacterKind::Boy);
        renderer->SetSharedMaterial(ModelMaterials::Plain("SumoHair"));
        style->SetActive(false);
    }
    sumo->hairParent = hairStyles;
    BindWornPieces(model);
    sumo->headerCamera = AddHeaderCamera(*model.object, {0.0f, 1.7f, 1.2f}, {0.0f, 180.0f, 0.0f});

    GameObject* butt = model.object->AddChild("butt");
    butt->transform.SetLocalPosition({0.0f, 0.9f, -0.35f});
    butt->AddComponent<ButtCollisionCheck>();
}

}  // namespace

GameObject* BuildArena(engine::Scene& scene, const LevelLayout& layout) {
    GameObject* arena = scene.Create("FightingArena");
    arena->transform.SetPosition(layout.arenaCentre);
    auto* renderer = arena->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PropMeshes::Arena();
    renderer->SetSharedMaterial(ModelMaterials::Plain("Arena"));
    auto* floor = arena->AddComponent<engine::BoxCollider>();
    floor->SetSize({7.0f, PropMeshes::arenaTop, 7.0f});
    floor->SetCenter({0.0f, PropMeshes::arenaTop * 0.5f, 0.0f});
    AddArenaStage(*arena);
    BuildGround(scene, layout);
    return arena;
}

GameObject* BuildAudience(engine::Scene& scene, const LevelLayout& layout) {
    GameObject* audience = scene.Create("New Audience");
    audience->transform.SetPosition(layout.arenaCentre);
    AddCrowds(*audience);

    GameObject* wrestlers = audience->AddChild("sumoFighters");
    int index = 0;
    for (glm::vec3 spot : kSumoSpots) AddSumoFighter(*wrestlers, index++, spot);

    // Shown with the crowd at the finish line, so the girl's portrait is taken as the fight opens.
    GameObject* portrait = audience->AddChild("girlPortrait");
    portrait->transform.SetPosition(layout.playerSpot);
    portrait->AddComponent<GirlHeaderCamera>()->headerCamera =
        AddHeaderCamera(*portrait, kPortraitOffset, {0.0f, 90.0f, 0.0f});
    return audience;
}

GameObject* BuildSunlight(engine::Scene& scene) {
    GameObject* object = scene.Create("Directional Light");
    object->transform.SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = object->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = {1.0f, 0.96f, 0.9f};
    light->intensity = 1.0f;
    return object;
}
