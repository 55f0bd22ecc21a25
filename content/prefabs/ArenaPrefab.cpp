/*
 * Creates the fighting ring, its half circle of spectators and the sunlight as scene objects. Ring
 * and audience are both placed at the layout's arena centre, so they stay aligned when the layout
 * moves. Meshes are shared between objects.
 */
#include "content/prefabs/ArenaPrefab.h"

#include <cmath>
#include <numbers>
#include <string>

#include "content/models/ModelMaterials.h"
#include "content/models/PropMeshes.h"
#include "engine/media/Light.h"
#include "engine/media/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"

using engine::GameObject;

namespace {
constexpr int kSpectators = 9;
// Two metres beyond the ring's 3.5 radius.
constexpr float kAudienceRadius = 5.5f;
}  // namespace

GameObject* BuildArena(engine::Scene& scene, const LevelLayout& layout) {
    GameObject* arena = scene.Create("FightingArena");
    arena->transform.SetPosition(layout.arenaCentre);
    auto* renderer = arena->AddComponent<engine::MeshRenderer>();
    renderer->mesh = PropMeshes::Arena();
    renderer->SetSharedMaterial(ModelMaterials::Plain("Arena"));
    auto* floor = arena->AddComponent<engine::BoxCollider>();
    floor->SetSize({7.0f, PropMeshes::arenaTop, 7.0f});
    // The mesh stands on its origin, so the box is raised by half its height to cover y = 0 to
    // 0.4. It is square and reaches past the round edge at its corners.
    floor->SetCenter({0.0f, PropMeshes::arenaTop * 0.5f, 0.0f});
    return arena;
}

GameObject* BuildAudience(engine::Scene& scene, const LevelLayout& layout) {
    GameObject* audience = scene.Create("New Audience");
    audience->transform.SetPosition(layout.arenaCentre);
    // A half ring behind the ring as the cameras see it (the cameras stand at -z).
    for (int i = 0; i < kSpectators; ++i) {
        // Dividing by one less than the count puts a spectator on both ends of the half circle; it
        // needs at least two of them.
        const float t = static_cast<float>(i) / static_cast<float>(kSpectators - 1);
        const float angle = std::numbers::pi_v<float> * t;
        GameObject* spectator = audience->AddChild(i == 0 ? "spectator" : "spectator (" + std::to_string(i) + ")");
        spectator->transform.SetLocalPosition(
            {std::cos(angle) * kAudienceRadius, 0.0f, std::sin(angle) * kAudienceRadius});
        // Facing the ring's centre.
        spectator->transform.SetLocalEulerAngles(
            {0.0f, 180.0f + (90.0f - angle * 180.0f / std::numbers::pi_v<float>), 0.0f});
        auto* renderer = spectator->AddComponent<engine::MeshRenderer>();
        renderer->mesh = PropMeshes::Spectator();
        renderer->SetSharedMaterial(ModelMaterials::Plain("Spectator"));
    }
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
