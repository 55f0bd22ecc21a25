/*
 * Turns the placed launch zone, fly enemy and floor tiles into working objects in two passes.
 * DressFlyItem fills each object on its own with colliders, children and scripts, and LinkFlyItems
 * then joins them, so it has to run after all three are dressed. Two TrajectoryScript flights
 * carry the sequence: the launch zone's attack ends at the enemy's hit point, and the enemy's
 * knock-back ends at the end point beside the tiles. The second pass finds its targets by object
 * name, so the child names given while dressing and the paths in FlyLinks must change together.
 */
#include "content/prefabs/track/FlyPrefabs.h"

#include <memory>
#include <string>

#include "content/models/ModelMaterials.h"
#include "content/prefabs/scene/CameraPrefab.h"
#include "content/prefabs/scene/LinkResolver.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/track/TrackItemPlaceholder.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/WidgetBuilder.h"
#include "game/run/LandingPayoff.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/flyBarMeter.h"
#include "game/run/flyBarSwing.h"
#include "game/run/flyenemy.h"
#include "game/run/parts.h"

using engine::GameObject;

namespace {

constexpr float kLaunchTriggerHeight = 3.0f;
constexpr float kTileStartDepth = -0.5f;  // tiles rise from below the ground when the launch begins
constexpr float kTileThickness = 0.1f;
constexpr float kTileTriggerHeight = 1.0f;
// Applied as a negative z on the enemy's "hitPoint" child, so an unrotated enemy at z = 80 is hit
// from z = 79.1.
constexpr float kHitGap = 0.9f;  // the runner's flight ends this far in front of the enemy
constexpr int kBarCanvasOrder = 5;
// The flight cameras win over the run's views (the intro camera is off by then).
constexpr int kAttackCamPriority = CameraPriority::jump + 1;
// One above the attack camera, so the knock-back view takes over even while the attack camera is
// still on.
constexpr int kKnockBackCamPriority = CameraPriority::jump + 2;
// Both flights are seen from behind and above, square to the track, so the view stays level and
// the knocked-back enemy lands in the middle of it, among the numbered tiles ahead.
constexpr glm::vec3 kAttackCamOffset{0.0f, 5.0f, -7.0f};
constexpr glm::vec3 kKnockBackCamOffset{0.0f, 6.0f, -10.0f};

// The size is baked into a new mesh instead of the object's scale, so a collider or child on the
// same object keeps plain units. The material is shared with whoever else holds it.
engine::MeshRenderer* AddBox(GameObject& object, glm::vec3 size, std::shared_ptr<engine::Material> material) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Box(size));
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

// Copies the flight's tuning from the item and makes the object its own start point. The target is
// left open here, because it belongs to another item and is set in LinkFlyItems. An axis other
// than x is taken as y.
TrajectoryScript* AddTrajectory(GameObject& object, const TrackItem& item) {
    auto* flight = object.AddComponent<TrajectoryScript>();
    flight->MoveSpeed = item.trajectory.MoveSpeed;
    flight->trajectoryMaxHeight = item.trajectory.trajectoryMaxHeight;
    flight->axis =
        item.trajectory.axis == TrajectoryAxis::x ? TrajectoryScript::direction::x : TrajectoryScript::direction::y;
    flight->startPoint = &object;
    return flight;
}

// Each source gets a child of its own and starts disabled, so it stays silent until something
// enables it.
engine::AudioSource* AddQuietSource(GameObject& parent, const char* name) {
    auto* source = parent.AddChild(name)->AddComponent<engine::AudioSource>();
    source->SetEnabled(false);
    return source;
}

// The power bar: a canvas of its own, hidden until the runner has slowed down in the zone. A
// card says what it is: the launch's power, set by the tap.
GameObject* BuildBarCanvas(engine::Scene& scene) {
    using namespace WidgetBuilder;
    // Created directly in the scene, not under the launch zone, so the zone's flight must keep a
    // reference to it; a search through the zone's children would not find it.
    GameObject* canvas = scene.Create("flyBarCanvas");
    RootCanvas(*canvas, kBarCanvasOrder);
    GameObject* holder = Node(*canvas, "flyBar", At({0.5f, 0.5f}, {0.0f, 150.0f}, {460.0f, 210.0f}));
    Box(*holder, "card", Fill(), {0.1f, 0.08f, 0.2f, 0.85f}, false, 30);
    Label(*holder, "caption", At({0.5f, 1.0f}, {0.0f, -30.0f}, {420.0f, 40.0f}), "LAUNCH POWER",
          TextStyle{30, Colors::gold});
    InputWords(*Label(*holder, "hint", At({0.5f, 0.0f}, {0.0f, 28.0f}, {420.0f, 32.0f}), "TAP TO LAUNCH!",
                      TextStyle{22, Colors::white}),
               "PRESS SPACE TO LAUNCH!", "PRESS A TO LAUNCH!");
    auto* meter = holder->AddComponent<flyBarMeter>();
    meter->barSlider =
        Bar(*holder, "barSlider", At({0.5f, 0.5f}, {-40.0f, 0.0f}, {320.0f, 40.0f}), Colors::gold, 100.0f, 0.0f);
    meter->barValue = Label(*holder, "barValue", At({0.5f, 0.5f}, {170.0f, 0.0f}, {90.0f, 50.0f}), "0%",
                            TextStyle{32, Colors::white});
    GameObject* top = &Label(*holder, "maxLevel", At({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 50.0f}), "MAX!",
                             TextStyle{40, Colors::gold, engine::TextAnchor::MiddleCenter, {0.45f, 0.12f, 0.05f, 1.0f}})
                           ->gameObject();
    top->SetActive(false);
    meter->maxLevel = top;
    auto* swing = holder->AddComponent<flyBarSwing>();
    // The swing and the meter share one slider: the swing is given the very bar that the meter
    // holds.
    swing->slider = meter->barSlider;
    meter->anim = swing;
    meter->niceAudio = AddQuietSource(*holder, "niceAudio");
    meter->badAudio = AddQuietSource(*holder, "badAudio");
    // Switched off only after the whole tree is built. Lookups of the meter below this canvas
    // therefore pass true, to include inactive objects.
    canvas->SetActive(false);
    return canvas;
}

// The trigger stands on the ground: 3 high with its centre at 1.5, it covers y from 0 to 3
// whatever height the item gives. Its footprint is the item's own.
void BuildLaunchZone(GameObject& object, const TrackItem& item) {
    auto* trigger = object.AddComponent<engine::BoxCollider>();
    trigger->SetSize({item.size.x, kLaunchTriggerHeight, item.size.z});
    trigger->SetCenter({0.0f, kLaunchTriggerHeight * 0.5f, 0.0f});
    trigger->SetIsTrigger(true);
    TrajectoryScript* flight = AddTrajectory(object, item);
    const glm::vec3 at = item.position;
    // Placed from the item's position, not relative to the object. For an item at (0, 0, 50) the
    // camera stands at (0, 5, 43) and looks at (0, 2, 62), ahead of the zone.
    flight->FlyCam =
        &BuildVirtualCamera(object, "FlyCam",
                            {at + kAttackCamOffset, at + glm::vec3(0.0f, 2.0f, 12.0f), kAttackCamPriority}, false)
             ->gameObject();
    // Without a scene there is nowhere to create the bar, and the flight keeps no canvas;
    // LinkFlyItems checks for that case.
    if (engine::Scene* scene = object.scene()) {
        GameObject* canvas = BuildBarCanvas(*scene);
        flight->barCanvas = canvas;
        if (auto* meter = canvas->GetComponentInChildren<flyBarMeter>(true)) meter->tS = flight;
    }
}

// Builds one body part as a separate child with its own box, collider and rigidbody, so parts can
// be hit and moved individually. Mesh and collider take the same size and therefore match.
void AddEnemyPart(GameObject& enemy, const char* name, glm::vec3 localCentre, glm::vec3 size,
                  const std::shared_ptr<engine::Material>& material) {
    GameObject* part = enemy.AddChild(name);
    part->tag = "flyplayer";
    part->transform.SetLocalPosition(localCentre);
    AddBox(*part, size, material);
    part->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* body = part->AddComponent<engine::Rigidbody>();
    body->SetMass(1.0f);
    // A kinematic body ignores gravity and forces, so the part keeps its place on the enemy while
    // the parent is moved.
    body->SetIsKinematic(true);
}

void BuildFlyEnemy(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    const auto skin = ModelMaterials::Plain("FlyEnemy", {0.85f, 0.35f, 0.3f, 1.0f});
    // The parts are stacked from the ground up: legs cover y 0 to 0.7, belly 0.7 to 1.4 and head
    // 1.425 to 1.875. Changing one height means moving the centres above it.
    AddEnemyPart(object, "legs", {0.0f, 0.35f, 0.0f}, {0.6f, 0.7f, 0.45f}, skin);
    AddEnemyPart(object, "belly", {0.0f, 1.05f, 0.0f}, {0.9f, 0.7f, 0.6f}, skin);
    AddEnemyPart(object, "head", {0.0f, 1.65f, 0.0f}, {0.45f, 0.45f, 0.45f}, skin);

    auto* enemy = object.AddComponent<flyenemy>();
    enemy->anim = object.AddComponent<engine::Animator>();
    // The spin has an animator on its own child, apart from the one on the enemy, so it can be
    // enabled without touching the other. "Spin" is its default state, ready for when it is
    // switched on.
    auto* spin = object.AddChild("spin")->AddComponent<engine::Animator>();
    spin->defaultState = "Spin";
    spin->SetEnabled(false);
    enemy->rotateAnim = spin;

    GameObject* effect = object.AddChild("hitEffect");
    effect->transform.SetLocalPosition({0.0f, 1.0f, -0.5f});
    auto* burst = effect->AddComponent<engine::ParticleEffect>();
    burst->burstCount = 40;
    burst->startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    effect->SetActive(false);
    enemy->hitEffect = effect;

    object.AddChild("hitPoint")->transform.SetLocalPosition({0.0f, 0.0f, -kHitGap});

    // This flight moves the enemy itself. Enemy and flight refer to each other, and LinkFlyItems
    // relies on that: it reaches the knock-back through the enemy component.
    TrajectoryScript* knockBack = AddTrajectory(object, item);
    knockBack->isFly = true;
    knockBack->objectToMove = &object;
    knockBack->fE = enemy;
    enemy->tS = knockBack;
    // Where it lands: the crowd cheers (the flight's end switches the source on) and coins burst.
    engine::AudioSource* cheer = AddQuietSource(object, "cheer");
    cheer->SetClip(SharedClip("end"));
    cheer->playOnAwake = true;
    knockBack->audios.emplace_back(cheer);
    GameObject* coins = object.AddChild("coinBurst");
    coins->transform.SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto* coinBurst = coins->AddComponent<engine::ParticleEffect>();
    coinBurst->burstCount = 90;
    coinBurst->startSpeed = 7.0f;
    coinBurst->startSize = 0.5f;
    coinBurst->duration = 1.6f;
    coinBurst->gravity = 6.0f;
    coinBurst->startColor = {1.0f, 0.82f, 0.2f, 1.0f};
    auto* payoff = object.AddComponent<LandingPayoff>();
    payoff->flight = knockBack;
    payoff->burst = coinBurst;
    engine::VirtualCamera* camera = BuildVirtualCamera(
        object, "FlyEnemyCam", {item.position + kKnockBackCamOffset, item.position, kKnockBackCamPriority}, false);
    // The follow offset equals the offset used for the starting pose, so the view does not jump
    // when following begins.
    camera->follow = &object;
    camera->lookAt = &object;
    camera->followOffset = kKnockBackCamOffset;
    knockBack->FlyCam = &camera->gameObject();
}

// Blends from green at the first tile to red at the last. With 5 tiles, index 2 gives t = 0.5 and
// (0.65, 0.55, 0.35), and index 4 gives (1.0, 0.3, 0.35). A single tile uses t = 0, which avoids
// dividing by zero.
glm::vec4 TileColour(int index, int count) {
    const float t = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    return {0.3f + 0.7f * t, 0.8f - 0.5f * t, 0.35f, 1.0f};
}

void BuildFloorTiles(GameObject& object, const TrackItem& item) {
    HideTrackItemPlaceholder(object);
    // The object's origin is the middle of the item, so the row is shifted back by half its
    // length. With size.z = 20 the edge is at -10, and tiles of length 2 have their centres at -9,
    // -7 and so on. How far the row reaches depends on count and tileLength, not on size.z.
    const float nearEdge = -item.size.z * 0.5f;
    GameObject* endPart = object.AddChild("endPart");
    endPart->transform.SetLocalPosition({0.0f, 0.0f, nearEdge});
    const float length = item.tiles.tileLength;
    const auto grey = ModelMaterials::Plain("TileGrey", {0.6f, 0.6f, 0.65f, 1.0f});
    for (int i = 0; i < item.tiles.count; ++i) {
        GameObject* tile = endPart->AddChild("part (" + std::to_string(i) + ")");
        tile->transform.SetLocalPosition({0.0f, kTileStartDepth, length * (static_cast<float>(i) + 0.5f)});
        // The visible box is slightly shorter than its slot, leaving a seam (0.1 for a length of
        // 2). The trigger below keeps the full length, so there is no gap between neighbouring
        // triggers.
        AddBox(*tile, {item.size.x - 0.1f, kTileThickness, length * 0.95f}, grey);
        auto* trigger = tile->AddComponent<engine::BoxCollider>();
        trigger->SetSize({item.size.x, kTileTriggerHeight, length});
        trigger->SetCenter({0.0f, kTileTriggerHeight * 0.5f, 0.0f});
        trigger->SetIsTrigger(true);
        auto* bounce = tile->AddComponent<engine::Animator>();
        bounce->SetEnabled(false);
        GameObject* label = tile->AddChild("countText");
        // The box's top is half its thickness above the tile's origin, at 0.05, so a label at 0.1
        // floats just clear of it.
        label->transform.SetLocalPosition({0.0f, kTileThickness, 0.0f});
        auto* text = label->AddComponent<engine::TextMesh>();
        text->anchor = engine::TextAnchor::MiddleCenter;
        text->characterSize = 0.05f;
        text->outlineColor = {0.1f, 0.06f, 0.16f, 0.9f};  // reads on every tile colour
        auto* tileScript = tile->AddComponent<parts>();
        // The tile is drawn grey at first; its own colour is only handed to the script here.
        tileScript->ColorMat = ModelMaterials::Plain("TileColor", TileColour(i, item.tiles.count));
        // Tiles wait inactive and below ground. The attack flight gets their parent, endPart, in
        // LinkFlyItems and can reach them from there.
        tile->SetActive(false);
    }
    // A sibling of endPart, starting at the same near edge. Its endPoint child is the knock-back's
    // target and is also given to the power bar's meter.
    GameObject* end = object.AddChild("FlyEnd");
    end->transform.SetLocalPosition({0.0f, 0.0f, nearEdge});
    end->AddChild("endPoint");
}

// The fly items and their parts, as the placed items are named under the level's items.
namespace FlyLinks {
// The second string is the path below the items object, so its first step must match the placed
// item's name and later steps the child names used above.
constexpr LinkPath launchZone{"launchZone", "launchZone"};
constexpr LinkPath flyEnemy{"flyEnemy", "flyEnemy"};
constexpr LinkPath hitPoint{"hitPoint", "flyEnemy/hitPoint"};
constexpr LinkPath endPart{"endPart", "floorTiles/endPart"};
constexpr LinkPath endPoint{"endPoint", "floorTiles/FlyEnd/endPoint"};
}  // namespace FlyLinks

}  // namespace

// Other item types are left untouched, so this can be called for an item of any type.
void DressFlyItem(GameObject& object, const TrackItem& item) {
    switch (item.type) {
        case TrackItemType::launchZone:
            BuildLaunchZone(object, item);
            break;
        case TrackItemType::flyEnemy:
            BuildFlyEnemy(object, item);
            break;
        case TrackItemType::floorTiles:
            BuildFloorTiles(object, item);
            break;
        default:
            return;
    }
}

void LinkFlyItems(GameObject& items, LinkResolver& resolve) {
    auto* attack = resolve.Component<TrajectoryScript>(items, FlyLinks::launchZone);
    auto* enemy = resolve.Component<flyenemy>(items, FlyLinks::flyEnemy);
    GameObject* hitPoint = resolve.Object(items, FlyLinks::hitPoint);
    GameObject* endPart = resolve.Object(items, FlyLinks::endPart);
    GameObject* endPoint = resolve.Object(items, FlyLinks::endPoint);
    TrajectoryScript* knockBack = enemy ? enemy->tS.get() : nullptr;
    // Done before the check for the attack flight, so an enemy still gets its landing point in a
    // level without a launch zone.
    if (knockBack) knockBack->targetPosition = endPoint;
    if (!attack) return;
    // Without an enemy the attack flight keeps no target from here, though it still receives the
    // tiles below.
    if (enemy) {
        attack->fE = enemy;
        attack->flyEnemyTrajectory = knockBack;
        attack->targetPosition = hitPoint;
    }
    attack->endPart = endPart;
    flyBarMeter* meter = attack->barCanvas ? attack->barCanvas->GetComponentInChildren<flyBarMeter>(true) : nullptr;
    if (!meter) return;
    meter->endPoint = endPoint;
    // The meter now knows both flights: the attack was set when the zone was built, the knock-back
    // is added here. It is null when there is no enemy.
    meter->flyTS = knockBack;
}
