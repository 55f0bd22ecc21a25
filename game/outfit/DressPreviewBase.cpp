/*
 * Restores and applies the dress of one character. Start reads the stored tier and index, replaces
 * a locked dress with common 0 and calls SelectedCharacter, which stores the pair and passes it to
 * LoadCharacter. That method looks the material up in its tier, sets it on the preview models and
 * gives the resulting list to the runner and the fighter.
 */
#include "game/outfit/DressPreviewBase.h"

#include "engine/core/Prefs.h"
#include "engine/log/Log.h"

namespace {
constexpr std::size_t kDressSlot = 1;
}

void DressPreviewBase::Start() {
    LinkCharacters();
    std::string type = engine::Prefs::GetString(Key(OutfitKeys::Dress_selectionType), OutfitType::common);
    int index = engine::Prefs::GetInt(Key(OutfitKeys::Dress_savedCharacter), 0);
    // A type outside the three tiers counts as usable: it is stored again unchanged, and
    // LoadCharacter ignores it because Tier returns null.
    const bool usable = type == OutfitType::common ? StoredItemUnlocked("Dress_CommonUnLocked", 0, index, "dress")
                        : type == OutfitType::rare ? StoredItemUnlocked("Dress_RareUnLocked", -1, index, "dress")
                        : type == OutfitType::epic ? StoredItemUnlocked("Dress_EpicUnLocked", -1, index, "dress")
                                                   : true;
    if (!usable) {
        type = OutfitType::common;
        index = 0;
    }
    SelectedCharacter(type, index);
}

void DressPreviewBase::SelectedCharacter(const std::string& selectionType, int selected) {
    engine::Prefs::SetString(Key(OutfitKeys::Dress_selectionType), selectionType);
    engine::Prefs::SetInt(Key(OutfitKeys::Dress_savedCharacter), selected);
    LoadCharacter(selectionType, selected);
}

const engine::RendererBase::MaterialList* DressPreviewBase::Tier(const std::string& selectionType) const {
    if (selectionType == OutfitType::common) return &_common;
    if (selectionType == OutfitType::rare) return &_rare;
    if (selectionType == OutfitType::epic) return &_epic;
    return nullptr;
}

void DressPreviewBase::LoadCharacter(const std::string& selectionType, int number) {
    const engine::RendererBase::MaterialList* tier = Tier(selectionType);
    if (!tier) return;
    // With five dresses in the tier, 0 to 4 pass; 5 is logged and the models keep their dress.
    if (number < 0 || static_cast<std::size_t>(number) >= tier->size()) {
        engine::Log::Warning("Outfit: no " + selectionType + " dress " + std::to_string(number) + " (the tier has " +
                             std::to_string(tier->size()) + "); ignored");
        return;
    }
    for (engine::SkinnedMesh* model : PreviewModels()) {
        engine::RendererBase::MaterialList materials = model->materials();
        // A model with a single material grows to two slots, keeping slot 0.
        if (materials.size() <= kDressSlot) materials.resize(kDressSlot + 1);
        materials[kDressSlot] = (*tier)[static_cast<std::size_t>(number)];
        model->SetMaterials(materials);
        // Runs once per preview model, so with several models the last one's list is the last
        // handed over.
        if (OutfitApplier* runner = Runner()) runner->DressUpdate(materials);
        if (OutfitApplier* fighter = Fighter()) fighter->DressUpdate(materials);
    }
}
