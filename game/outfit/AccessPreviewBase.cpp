/*
 * Restores, stores and shows the shoes, hat and glasses of one character. The type strings common,
 * rare and epic name the category here, not a quality tier. Start and the three SelectedCharacter
 * methods go through Select, which writes the type and index to the prefs and then calls
 * LoadCharacter to dress the runner, the fighter and the preview. Hat and hair exclude each other
 * through the prefs: wearing a hat overwrites the stored hair type with hatsAreUsing, and
 * HairPreviewBase overwrites the stored hat type with hairsAreUsing.
 */
#include "game/outfit/AccessPreviewBase.h"

#include "engine/core/Prefs.h"
#include "game/outfit/HairPreviewBase.h"

using OutfitChildren::HideAll;

namespace {

const AccessCategory kShoes{OutfitKeys::Access_selectionType_Shoes, OutfitKeys::Access_savedCharacter_Shoes,
                            "Access_Shoes", OutfitType::common, "shoes"};
const AccessCategory kHats{OutfitKeys::Access_selectionType_Hats, OutfitKeys::Access_savedCharacter_Hats, "Access_Hats",
                           OutfitType::rare, "hat"};
const AccessCategory kGlasses{OutfitKeys::Access_selectionType_Glasses, OutfitKeys::Access_savedCharacter_Glasses,
                              "Access_Glasses", OutfitType::epic, "glasses"};

}  // namespace

void AccessPreviewBase::Start() {
    LinkCharacters();
    // Must be set before the hat is restored, because a worn hat hides the hair through this
    // reference in DeactivatingHairs.
    hair_ShowPlayersUI = gameObject().GetComponent<HairPreviewBase>();
    Restore(kShoes);
    const bool hatWorn = Restore(kHats);
    // The hair is left off only for a hat; with none worn (a locked hat fell back to none) the
    // hair falls back to the default style rather than leaving the head bare.
    if (!hatWorn && engine::Prefs::GetString(Key(OutfitKeys::hair_selectionType), "") == OutfitType::hatsAreUsing)
        if (HairPreviewBase* hair = hair_ShowPlayersUI.get()) hair->WearDefault();
    Restore(kGlasses);
}

bool AccessPreviewBase::Restore(const AccessCategory& category) {
    std::string type = engine::Prefs::GetString(Key(category.typeKey), OutfitType::nothing);
    const int index = engine::Prefs::GetInt(Key(category.indexKey), 0);
    // The unlock check applies only to a worn item; other stored types, such as hairsAreUsing,
    // pass through and are written back. A locked hat stored as rare with index 4 becomes nothing
    // with index 4, and the method returns false.
    if (type == category.worn && !StoredItemUnlocked(category.unlockPrefix, -1, index, category.what))
        type = OutfitType::nothing;
    Select(category, type, index);
    return type == category.worn;
}

void AccessPreviewBase::SelectedCharacter_Shoes(const std::string& selectionType, int selected) {
    Select(kShoes, selectionType, selected);
}

void AccessPreviewBase::SelectedCharacter_Hats(const std::string& selectionType, int selected) {
    Select(kHats, selectionType, selected);
}

void AccessPreviewBase::SelectedCharacter_Glasses(const std::string& selectionType, int selected) {
    Select(kGlasses, selectionType, selected);
}

void AccessPreviewBase::Select(const AccessCategory& category, const std::string& selectionType, int selected) {
    engine::Prefs::SetString(Key(category.typeKey), selectionType);
    engine::Prefs::SetInt(Key(category.indexKey), selected);
    LoadCharacter(selectionType, selected);
}

bool AccessPreviewBase::HasPreviewItem(const std::string& selectionType, int number) const {
    if (selectionType == OutfitType::common) return OutfitChildren::HasShoes(Feet(), number);
    if (selectionType == OutfitType::rare) return OutfitChildren::HasItem(hats.get(), number, "preview hats");
    if (selectionType == OutfitType::epic) return OutfitChildren::HasItem(glasses.get(), number, "preview glasses");
    // Types outside the three categories need no preview child, so LoadCharacter still passes them
    // to the runner and the fighter.
    return true;
}

void AccessPreviewBase::LoadCharacter(const std::string& selectionType, int number) {
    // Checked before anything changes, so an index without a preview item leaves the runner, the
    // fighter and the preview as they were.
    if (!HasPreviewItem(selectionType, number)) return;
    if (OutfitApplier* runner = Runner()) runner->LoadCharacter_accessories(selectionType, number);
    if (OutfitApplier* fighter = Fighter()) fighter->LoadCharacter_accessories(selectionType, number);
    // Hides the earlier item of this category only, so shoes, hat and glasses can be worn
    // together.
    DeactiveAll(selectionType);
    if (selectionType == OutfitType::common) {
        OutfitChildren::PutShoesOn(Feet(), number);
    } else if (selectionType == OutfitType::rare) {
        OutfitChildren::Show(hats.get(), number);
        DeactivatingHairs();
    } else if (selectionType == OutfitType::epic) {
        OutfitChildren::Show(glasses.get(), number);
    }
}

void AccessPreviewBase::DeactiveAll(const std::string& selectionType) {
    if (selectionType == OutfitType::common)
        OutfitChildren::TakeShoesOff(Feet());
    else if (selectionType == OutfitType::rare)
        HideAll(hats.get());
    else if (selectionType == OutfitType::epic)
        HideAll(glasses.get());
}

void AccessPreviewBase::DeactivatingHairs() {
    if (HairPreviewBase* hair = hair_ShowPlayersUI.get()) {
        HideAll(hair->hair_common.get());
        HideAll(hair->hair_epic.get());
    }
    // Only the type is replaced; the stored hair index stays, and HairPreviewBase still uses it to
    // pick the header portrait while the hat is on.
    engine::Prefs::SetString(Key(OutfitKeys::hair_selectionType), OutfitType::hatsAreUsing);
}

void AccessPreviewBase::deactiveOthersGalsses() {
    if (OutfitApplier* runner = Runner()) runner->DeactiveAll_accessories(OutfitType::epic);
    if (OutfitApplier* fighter = Fighter()) fighter->DeactiveAll_accessories(OutfitType::epic);
}
