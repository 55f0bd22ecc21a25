/*
 * Switches hair, accessories and dress on one in-level model as the previews direct. Each load
 * method first checks that the item exists, then hides the old items of its kind and shows the new
 * one, so an index that is out of range changes nothing. Hair and hats exclude each other: showing
 * one hides every child of the other's containers. No choice is kept here beyond the active state
 * of the children and the mesh's materials.
 */
#include "game/outfit/OutfitApplier.h"

#include "game/outfit/OutfitSide.h"

using OutfitChildren::HideAll;

void OutfitApplier::LoadCharacter_Hairs(const std::string& selectionType, int number) {
    engine::GameObject* tier = selectionType == OutfitType::common ? common.get()
                               : selectionType == OutfitType::epic ? epic.get()
                                                                   : nullptr;
    const bool isTier = selectionType == OutfitType::common || selectionType == OutfitType::epic;
    // A style that does not exist changes nothing rather than leaving the model bald.
    if (isTier && !OutfitChildren::HasItem(tier, number, "hair")) return;
    DeactiveAll_Hairs();
    // Any other type stops here with the hair hidden, so a hat already worn stays on.
    if (!isTier) return;
    OutfitChildren::Show(tier, number);
    DeactivatingHats_Hairs();
}

void OutfitApplier::DeactiveAll_Hairs() {
    HideAll(common.get());
    HideAll(epic.get());
}

void OutfitApplier::DeactivatingHats_Hairs() { HideAll(hatsParent.get()); }

void OutfitApplier::LoadCharacter_accessories(const std::string& selectionType, int number) {
    if (selectionType == OutfitType::common) {
        const auto feet = Feet();
        // Every foot is checked before either changes, so a shoe that one foot lacks is put on
        // neither.
        if (!OutfitChildren::HasShoes(feet, number)) return;
        OutfitChildren::TakeShoesOff(feet);
        OutfitChildren::PutShoesOn(feet, number);
    } else if (selectionType == OutfitType::rare) {
        if (!OutfitChildren::HasItem(hatsParent.get(), number, "hats")) return;
        HideAll(hatsParent.get());
        OutfitChildren::Show(hatsParent.get(), number);
        DeactivatingHairs_accessories();
    } else if (selectionType == OutfitType::epic) {
        if (!OutfitChildren::HasItem(glassesParent.get(), number, "glasses")) return;
        HideAll(glassesParent.get());
        OutfitChildren::Show(glassesParent.get(), number);
    }
}

void OutfitApplier::DeactiveAll_accessories(const std::string& selectionType) {
    if (selectionType == OutfitType::common)
        OutfitChildren::TakeShoesOff(Feet());
    else if (selectionType == OutfitType::rare)
        HideAll(hatsParent.get());
    else if (selectionType == OutfitType::epic)
        HideAll(glassesParent.get());
}

void OutfitApplier::DeactivatingHairs_accessories() { DeactiveAll_Hairs(); }

void OutfitApplier::DressUpdate(const engine::RendererBase::MaterialList& selectedDress) {
    // Replaces the whole material list, not just the dress slot.
    if (skinMesh) skinMesh->SetMaterials(selectedDress);
}
