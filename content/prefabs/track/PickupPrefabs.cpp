#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "content/level/TrackItemTypes.h"
#include "content/models/ModelMaterials.h"
#include "content/models/PickupMeshes.h"
#include "content/prefabs/track/TrackItemPlaceholder.h"
#include "content/prefabs/track/TrackItemPrefabs.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/TextMesh.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/PickupItems.h"
#include "game/run/activeObj.h"
#include "game/run/gates.h"

using engine::GameObject;
using T = TrackItemType;

namespace {

constexpr float kPickupRadius = 0.4f;
constexpr float kPickupCentreHeight = 0.3f;
constexpr float kDisplayGap = 0.9f;  // between a gate's top and its display model
// The title sits on the gate's face, well below the chase camera's height: nearing the gate it
// slides down the screen, away from the run's bars at the top, and the rim keeps it readable
// on the white track and the tinted panel alike.
constexpr float kTitleHeight = 0.72f;  // share of the gate's height
constexpr glm::vec4 kWorldTextRim{0.1f, 0.06f, 0.16f, 0.9f};

// Gives a pickup the spinner it rides once the whole track exists: the spinner under whose disc
// the pickup was placed (the level check keeps every such pickup on its platform).
class PlatformLink : public engine::Component {
public:
    void Awake() override {
        GameObject* platform = NearestSpinner();
        if (!platform) return;
        if (auto* burger = GetComponent<Burger>()) burger->rotatingPlatform = platform;
        if (auto* cucumber = GetComponent<Cucumber>()) cucumber->rotatingPlatform = platform;
    }

private:
    GameObject* NearestSpinner() const {
        engine::Scene* scene = gameObject().scene();
        if (!scene) return nullptr;
        const std::string_view key = InfoOf(T::spinner).key;
        const glm::vec3 at = gameObject().transform.position();
        GameObject* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        scene->ForEachObject([&](GameObject& object) {
            const std::string_view name = object.name;
            const bool isSpinner = name == key || (name.starts_with(key) && name.substr(key.size()).starts_with(" ("));
            if (!isSpinner) return;
            const glm::vec3 p = object.transform.position();
            const float distance = std::hypot(p.x - at.x, p.z - at.z);
            if (distance < best) {
                best = distance;
                nearest = &object;
            }
        });
        return nearest;
    }
};

// The models a pickup's first child holds, one per item kind, all hidden until the show window
// switches the current one on.
void AddItemModels(GameObject& pickup, const TrackItem& item) {
    GameObject* models = pickup.AddChild("Items");
    auto material = ModelMaterials::Plain(std::string(InfoOf(item.type).key) + "Items");
    for (int kind = 0; kind < PickupItems::itemKinds; ++kind) {
        GameObject* model = models->AddChild("Item " + std::to_string(kind));
        auto* renderer = model->AddComponent<engine::MeshRenderer>();
        switch (item.type) {
            case T::burger:
                renderer->mesh = PickupMeshes::Food(kind);
                break;
            case T::cucumber:
                renderer->mesh = PickupMeshes::Veggie(kind);
                break;
            default:
                renderer->mesh = PickupMeshes::VeggieWall(kind, {item.size.x, item.size.y});
                break;
        }
        renderer->SetSharedMaterial(material);
        model->SetActive(false);
    }
}

void AddSphereTrigger(GameObject& object) {
    auto* trigger = object.AddComponent<engine::SphereCollider>();
    trigger->SetRadius(kPickupRadius);
    trigger->SetCenter({0.0f, kPickupCentreHeight, 0.0f});
    trigger->SetIsTrigger(true);
}

// A box trigger filling the item's size, standing on its base.
void AddBoxTrigger(GameObject& object, const glm::vec3& size) {
    auto* trigger = object.AddComponent<engine::BoxCollider>();
    trigger->SetSize(size);
    trigger->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    trigger->SetIsTrigger(true);
}

// The hint a tutorial burger triggers: a line of text floating over the track ahead of it. It
// sits at the scene's root because the burger itself is gone 0.3 s after it is taken.
engine::Animator* BuildTutorialHint(GameObject& burger) {
    engine::Scene* scene = burger.scene();
    if (!scene) return nullptr;
    GameObject* hint = scene->Create("Burger Hint");
    // Over the track's middle, whichever lane the burger is in, so the whole line stays on the
    // screen; far enough ahead to be read while the runner walks up to it.
    const glm::vec3 at = burger.transform.position();
    hint->transform.SetPosition({0.0f, at.y + 2.2f, at.z + 5.0f});
    auto* text = hint->AddComponent<engine::TextMesh>();
    text->text = "Burgers make you bigger!";
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->characterSize = 0.08f;
    text->outlineColor = kWorldTextRim;
    return hint->AddComponent<engine::Animator>();
}

void DressBurger(GameObject& object, const TrackItem& item) {
    auto* burger = object.AddComponent<Burger>();
    burger->isTutorial = item.pickup.isTutorial;
    burger->changeParent = item.pickup.changeParent;
    if (burger->isTutorial) burger->tutAnim = BuildTutorialHint(object);
    if (burger->changeParent) object.AddComponent<PlatformLink>();
    AddSphereTrigger(object);
    HideTrackItemPlaceholder(object);
    AddItemModels(object, item);
}

void DressCucumber(GameObject& object, const TrackItem& item) {
    auto* cucumber = object.AddComponent<Cucumber>();
    cucumber->isWall = item.type == T::cucumberWall;
    cucumber->isTutorial = item.pickup.isTutorial;
    cucumber->changeParent = item.pickup.changeParent;
    if (cucumber->changeParent) object.AddComponent<PlatformLink>();
    if (cucumber->isWall)
        AddBoxTrigger(object, item.size);
    else
        AddSphereTrigger(object);
    HideTrackItemPlaceholder(object);
    AddItemModels(object, item);
}

glm::vec4 GateColor(GateType type) {
    switch (type) {
        case GateType::Red:
            return {0.85f, 0.25f, 0.25f, 0.6f};
        case GateType::Green:
            return {0.3f, 0.75f, 0.35f, 0.6f};
        case GateType::Close:
            break;
    }
    return {0.6f, 0.6f, 0.65f, 1.0f};
}

// One display object per name above the gate, showing what passing it is worth.
void AddGateDisplays(GameObject& object, gates& gate, const TrackItem& item) {
    GameObject* displays = object.AddChild("Display");
    displays->transform.SetLocalPosition({0.0f, item.size.y + kDisplayGap, 0.0f});
    auto material = ModelMaterials::Plain("GateDisplay");
    for (std::size_t i = 0; i < item.gate.Names.size(); ++i) {
        GameObject* display = displays->AddChild("Display " + std::to_string(i));
        auto* renderer = display->AddComponent<engine::MeshRenderer>();
        const int kind = static_cast<int>(i % PickupItems::itemKinds);
        renderer->mesh = item.gate.type == GateType::Green ? PickupMeshes::Food(kind) : PickupMeshes::Veggie(kind);
        renderer->SetSharedMaterial(material);
        display->SetActive(false);
    }
    gate.objParent = displays;

    GameObject* title = object.AddChild("Title");
    // Just before the panel, on the runner's side.
    title->transform.SetLocalPosition({0.0f, item.size.y * kTitleHeight, -item.size.z * 0.5f - 0.05f});
    auto* text = title->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->characterSize = 0.1f;
    text->color =
        item.gate.type == GateType::Green ? glm::vec4{0.85f, 1.0f, 0.8f, 1.0f} : glm::vec4{1.0f, 0.88f, 0.86f, 1.0f};
    text->outlineColor = kWorldTextRim;
    gate.title = text;
}

// A closing gate: two door halves whose controllers the gate starts when the runner passes.
void AddClosingDoors(GameObject& object, gates& gate, const TrackItem& item) {
    const glm::vec3 half{item.size.x * 0.5f, item.size.y, item.size.z};
    auto material = ModelMaterials::Plain("GateDoor", {0.55f, 0.4f, 0.3f, 1.0f});
    auto mesh = std::make_shared<const engine::Mesh>(engine::Primitives::Box(half));
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* door = object.AddChild(side < 0.0f ? "Door Left" : "Door Right");
        door->transform.SetLocalPosition({side * half.x * 0.5f, half.y * 0.5f, 0.0f});
        auto* renderer = door->AddComponent<engine::MeshRenderer>();
        renderer->mesh = mesh;
        renderer->SetSharedMaterial(material);
        auto* controller = door->AddComponent<engine::Animator>();
        controller->defaultState = "Close";
        controller->SetEnabled(false);
        gate.anim.push_back(controller);
    }
}

void DressGate(GameObject& object, const TrackItem& item) {
    auto* gate = object.AddComponent<gates>();
    gate->type = static_cast<gates::color>(item.gate.type);
    gate->objNo = item.gate.objNo;
    gate->Names = item.gate.Names;
    AddBoxTrigger(object, item.size);
    if (auto* panel = object.GetComponent<engine::MeshRenderer>())
        panel->SetSharedMaterial(ModelMaterials::Plain("gate", GateColor(item.gate.type)));
    auto* own = object.AddComponent<engine::Animator>();
    own->defaultState = "Pass";
    own->SetEnabled(false);
    gate->objAnim = own;
    if (!item.gate.Names.empty()) AddGateDisplays(object, *gate, item);
    if (item.gate.type == GateType::Close) AddClosingDoors(object, *gate, item);
}

void DressShowWindow(GameObject& object, const TrackItem& item) {
    object.AddComponent<activeObj>();
    AddBoxTrigger(object, item.size);
    // Static colliders never meet one another, and the pickups are static: a kinematic body
    // lets the window's volume report them.
    auto* body = object.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
}

}  // namespace

void DressPickupItem(GameObject& object, const TrackItem& item) {
    switch (item.type) {
        case T::burger:
            DressBurger(object, item);
            return;
        case T::cucumber:
        case T::cucumberWall:
            DressCucumber(object, item);
            return;
        case T::gate:
            DressGate(object, item);
            return;
        case T::showWindow:
            DressShowWindow(object, item);
            return;
        default:
            return;
    }
}
