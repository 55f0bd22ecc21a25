/*
 * Hangs the catalogue's wearable pieces on a character model, one container for each sort, with
 * one child for each item. AddOutfitPieces starts with the hair, adds hats and glasses to the head
 * and shoes to the feet, and returns the containers in an OutfitPieces; WireApplier then copies
 * the shared ones into an applier. The foot objects come in three arrangements, since the appliers
 * expect different hierarchies. Items are created hidden, and only the first common hair style is
 * switched on here. Each round of additions ends with BindWornPieces, without which the new pieces
 * would not follow the skeleton.
 */
#include "content/prefabs/characters/OutfitPiecesPrefab.h"

#include <string>

#include "content/models/ModelMaterials.h"
#include "content/models/OutfitMaterials.h"
#include "content/models/OutfitMeshes.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/outfit/OutfitApplier.h"
#include "game/run/Gamemanager.h"

using engine::GameObject;
using OutfitCatalog::itemsPerTier;

namespace {

GameObject* Item(GameObject& container, const std::string& name, std::shared_ptr<const engine::Mesh> mesh,
                 engine::RendererBase::MaterialList materials) {
    GameObject* item = container.AddChild(name);
    auto* renderer = item->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetMaterials(std::move(materials));
    item->SetActive(false);
    return item;
}

template <typename Look, typename MeshOf>
GameObject* Container(GameObject& parent, const char* name, const std::array<Look, itemsPerTier>& looks,
                      MeshOf meshOf) {
    // Items are added in catalogue order, so child i is looks[i]; reordering a catalogue changes
    // what an index shows.
    GameObject* container = parent.AddChild(name);
    for (const Look& look : looks) Item(*container, look.name, meshOf(look), {ModelMaterials::Plain(look.name)});
    return container;
}

GameObject* Glasses(GameObject& head, const std::array<OutfitCatalog::GlassesLook, itemsPerTier>& looks) {
    GameObject* container = head.AddChild("glasses");
    for (const auto& look : looks)
        Item(*container, look.name, OutfitMeshes::Glasses(look), OutfitMaterials::GlassesSlots(look));
    return container;
}

void FillShoes(GameObject& container, const OutfitCatalog::GenderCatalog& catalog) {
    for (const auto& look : catalog.shoes)
        Item(container, look.name, OutfitMeshes::Shoe(look), {ModelMaterials::Plain(look.name)});
}

// The body's own mesh has its feet; this renderer is the one the appliers switch off when shoes
// go on, and draws nothing itself.
void AddBareFoot(GameObject& object) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(ModelMaterials::Plain("BareFoot"));
}

GameObject* FootObject(GameObject& parent, const std::string& name, float side) {
    GameObject* foot = parent.AddChild(name);
    // side is 1 for the right and -1 for the left. BindWornPieces reads the side back from the x
    // position, so this offset decides which foot joint the shoes follow.
    foot->transform.SetLocalPosition({side * OutfitMeshes::footSpacing, 0.0f, 0.0f});
    return foot;
}

// One side's foot as `layout` lays it out; returns its shoe container.
GameObject* AddFoot(GameObject& model, FootLayout layout, const OutfitCatalog::GenderCatalog& catalog, bool right,
                    OutfitPieces& pieces) {
    const float side = right ? 1.0f : -1.0f;
    GameObject* container = nullptr;
    switch (layout) {
        case FootLayout::ContainerIsFoot:
            container = FootObject(model, right ? "r_sheosParent" : "l_sheosParent", side);
            // The container carries the bare foot's renderer itself, so the foot has to be hidden
            // by that renderer: deactivating the object would hide the shoes below it too.
            AddBareFoot(*container);
            break;
        case FootLayout::FootHoldsContainer: {
            // The first of the two calls makes the shared parent and leaves it in pieces, where
            // the second finds it. Both calls must therefore get the same OutfitPieces.
            if (!pieces.sheosParent) pieces.sheosParent = model.AddChild("sheosParent");
            GameObject* foot = FootObject(*pieces.sheosParent, right ? "rightFoot" : "leftFoot", side);
            AddBareFoot(*foot);
            container = foot->AddChild("shoes");
            break;
        }
        case FootLayout::FootBesideContainer:
            // Foot and container are siblings at the same offset, so either can be switched off
            // without the other.
            AddBareFoot(*FootObject(model, right ? "bareFoot_Right" : "bareFoot_Left", side));
            container = FootObject(model, right ? "shoesParent_Right" : "shoesParent_Left", side);
            break;
    }
    FillShoes(*container, catalog);
    return container;
}

GameObject* HairTier(GameObject& head, const char* name,
                     const std::array<OutfitCatalog::HairLook, itemsPerTier>& looks) {
    return Container(head, name, looks, [](const auto& look) { return OutfitMeshes::Hair(look); });
}

}  // namespace

OutfitPieces AddHairStyles(const CharacterModel& model, CharacterKind kind) {
    const OutfitCatalog::GenderCatalog& catalog = OutfitCatalog::Of(kind);
    OutfitPieces pieces;
    GameObject* head = model.head;
    pieces.hairCommon = HairTier(*head, "hair_common", catalog.hairCommon);
    // Keeps the figure from being bald until an applier makes its choice.
    pieces.hairCommon->child(0)->SetActive(true);
    pieces.hairEpic = HairTier(*head, "hair_epic", catalog.hairEpic);
    BindWornPieces(model);
    return pieces;
}

OutfitPieces AddOutfitPieces(const CharacterModel& model, CharacterKind kind, FootLayout feet) {
    const OutfitCatalog::GenderCatalog& catalog = OutfitCatalog::Of(kind);
    OutfitPieces pieces = AddHairStyles(model, kind);
    GameObject* head = model.head;
    pieces.hats = Container(*head, "hats", catalog.hats, [](const auto& look) { return OutfitMeshes::Hat(look); });
    pieces.glasses = Glasses(*head, catalog.glasses);
    // Right goes before left, so under a shared sheosParent the right foot is child 0 and the left
    // child 1.
    pieces.rightShoes = AddFoot(*model.object, feet, catalog, true, pieces);
    pieces.leftShoes = AddFoot(*model.object, feet, catalog, false, pieces);
    // AddHairStyles bound the hair alone; hats, glasses and shoes came after it, so the pass runs
    // again over the whole model.
    BindWornPieces(model);
    return pieces;
}

// Shoes are left to the caller, because where they hang depends on the FootLayout.
void WireApplier(OutfitApplier& applier, const CharacterModel& model, const OutfitPieces& pieces) {
    applier.common = pieces.hairCommon;
    applier.epic = pieces.hairEpic;
    applier.hatsParent = pieces.hats;
    applier.glassesParent = pieces.glasses;
    applier.skinMesh = model.body;
}

// Looks at root objects only, not at their children, and returns the first manager found. Callers
// must be ready for null.
Gamemanager* FindLevelManager(engine::Scene& scene) {
    for (const auto& root : scene.roots())
        if (auto* manager = root->GetComponent<Gamemanager>()) return manager;
    return nullptr;
}
