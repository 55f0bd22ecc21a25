/*
 * Builds the bare object that stands for a placed track item: numbered name, tag, position and,
 * where the type is visible, a mesh with a flat colour. The shape is either a ready-made prop mesh
 * or a box cut to the item's size, and trigger volumes get no renderer. TrackPrefab.cpp calls the
 * builder for each item and passes the result straight on to be dressed; pickups then switch the
 * drawn shape off in favour of their own models.
 */
#include "content/prefabs/track/TrackItemPlaceholder.h"

#include <memory>

#include "content/level/TrackItemTypes.h"
#include "content/models/ModelMaterials.h"
#include "content/models/PropMeshes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Primitives.h"

using T = TrackItemType;

namespace {

glm::vec4 ColorOf(TrackItemType type) {
    switch (type) {
        case T::burger:
        case T::cucumber:
            return glm::vec4(1.0f);  // their meshes carry their colours
        case T::cucumberWall:
            return {0.2f, 0.55f, 0.2f, 1.0f};
        case T::gate:
            // Only a starting colour: DressGate replaces this material with one picked by the
            // gate's type.
            return {0.3f, 0.75f, 0.35f, 0.6f};
        case T::treadmill:
            return {0.25f, 0.25f, 0.3f, 1.0f};
        case T::jumpPad:
        case T::bouncePad:
            return {0.95f, 0.55f, 0.15f, 1.0f};
        case T::glassWall:
            return {0.7f, 0.85f, 1.0f, 0.4f};
        case T::block:
            return {0.6f, 0.3f, 0.8f, 1.0f};
        case T::breakableWall:
            return {0.75f, 0.45f, 0.3f, 1.0f};
        case T::spinner:
            return {0.9f, 0.85f, 0.3f, 1.0f};
        default:
            return {0.8f, 0.8f, 0.85f, 1.0f};
    }
}

std::shared_ptr<const engine::Mesh> ShapeOf(const TrackItem& item) {
    switch (item.type) {
        case T::burger:
            return PropMeshes::Burger();
        case T::cucumber:
            return PropMeshes::Cucumber();
        // Trigger volumes show nothing.
        case T::failZone:
        case T::showWindow:
        case T::actionBox:
        case T::launchZone:
            return nullptr;
        default:
            break;
    }
    auto box = engine::Primitives::Box(item.size);
    // The box stands on the item's base.
    for (glm::vec3& p : box.positions) p.y += item.size.y * 0.5f;
    // Raising the vertices leaves the bounds computed for the centred box stale, so they are taken
    // again before the mesh becomes const.
    box.RecalculateBounds();
    return std::make_shared<const engine::Mesh>(std::move(box));
}

}  // namespace

std::string TrackItemCounter::NextName(TrackItemType type) {
    // The type's numeric value is the index, so it must stay below the array's 32 slots.
    int& count = placed_[static_cast<std::size_t>(type)];
    std::string name(InfoOf(type).key);
    // PlatformLink in PickupPrefabs.cpp finds spinners by the key followed by " (", so a change to
    // this format must be made there too.
    if (count > 0) name += " (" + std::to_string(count) + ")";
    ++count;
    return name;
}

std::string_view TrackItemTag(TrackItemType type) {
    if (IsPickup(type)) return "obs";
    switch (type) {
        case T::block:
            return "block";
        case T::breakableWall:
            return "chunks";
        case T::flyEnemy:
            return "flyplayer";
        default:
            return "Untagged";
    }
}

engine::GameObject* BuildTrackItemPlaceholder(engine::GameObject& container, const TrackItem& item,
                                              TrackItemCounter& counter) {
    engine::GameObject* object = container.AddChild(counter.NextName(item.type));
    object->tag = std::string(TrackItemTag(item.type));
    object->transform.SetPosition(item.position);
    if (auto shape = ShapeOf(item)) {
        auto* renderer = object->AddComponent<engine::MeshRenderer>();
        renderer->mesh = std::move(shape);
        renderer->SetSharedMaterial(ModelMaterials::Plain(std::string(InfoOf(item.type).key), ColorOf(item.type)));
    }
    return object;
}

void HideTrackItemPlaceholder(engine::GameObject& placed) {
    // The renderer is disabled, not removed, and an item that never had one is left as it is.
    // Models added on child objects have renderers of their own and still show.
    if (auto* shape = placed.GetComponent<engine::MeshRenderer>()) shape->SetEnabled(false);
}
