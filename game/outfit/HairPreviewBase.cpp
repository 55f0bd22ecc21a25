/*
 * Restores, stores and shows the hair of one character on the preview, the runner, the fighter and
 * the gift figure, and sets the header portrait to match. Choices pass through SelectedCharacter,
 * which writes the prefs before LoadCharacter applies them. Only common and epic are real hair
 * tiers; another stored type, such as the hatsAreUsing written by AccessPreviewBase, means that no
 * style is shown.
 */
#include "game/outfit/HairPreviewBase.h"

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/fight/Player.h"
#include "game/outfit/AccessPreviewBase.h"
#include "game/outfit/BonusUnlockingDataBase.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

using OutfitChildren::HideAll;

namespace {
bool IsTier(const std::string& type) { return type == OutfitType::common || type == OutfitType::epic; }
}  // namespace

void HairPreviewBase::Start() {
    UI = level::Interface();
    LinkCharacters();
    isBonus = IsBonusFight();
    // The figure wears the hair in every level that has one, so the gift after a fight-only
    // level shows the character as the player dressed it.
    bonusUnlockingData = FindFigure();
    const std::string type = engine::Prefs::GetString(Key(OutfitKeys::hair_selectionType), OutfitType::common);
    const int index = engine::Prefs::GetInt(Key(OutfitKeys::hair_savedCharacter), 0);
    // The hatsAreUsing type counts as usable, so a worn hat survives the restore. A locked epic 3
    // falls back to common 0.
    const bool usable = type == OutfitType::common ? StoredItemUnlocked("hair_CommonUnLocked", 0, index, "hair style")
                        : type == OutfitType::epic ? StoredItemUnlocked("Hair_EpicUnLocked", -1, index, "hair style")
                                                   : true;
    if (!usable) {
        WearDefault();
        return;
    }
    SelectedCharacter(type, index);
}

void HairPreviewBase::WearDefault() { SelectedCharacter(OutfitType::common, 0); }

void HairPreviewBase::SelectedCharacter(const std::string& selectionType, int selected) {
    engine::Prefs::SetString(Key(OutfitKeys::hair_selectionType), selectionType);
    engine::Prefs::SetInt(Key(OutfitKeys::hair_savedCharacter), selected);
    LoadCharacter(selectionType, selected);
}

void HairPreviewBase::LoadCharacter(const std::string& selectionType, int number) {
    const bool tier = IsTier(selectionType);
    engine::GameObject* container = selectionType == OutfitType::epic ? hair_epic.get() : hair_common.get();
    // Leaves before anything is hidden, so a missing style keeps the current hair.
    if (tier && !OutfitChildren::HasItem(container, number, "preview hair")) return;
    if (OutfitApplier* runner = Runner()) runner->LoadCharacter_Hairs(selectionType, number);
    if (OutfitApplier* fighter = Fighter()) fighter->LoadCharacter_Hairs(selectionType, number);
    DeactiveAll();
    if (tier) {
        OutfitChildren::Show(container, number);
        if (BonusUnlockingDataBase* figure = bonusUnlockingData.get()) {
            engine::GameObject* figureTier =
                selectionType == OutfitType::epic ? figure->hair_epic.get() : figure->hair_common.get();
            // The figure has its own containers, so a style missing there leaves only the figure
            // without hair.
            if (OutfitChildren::HasItem(figureTier, number, "gift figure hair"))
                OutfitChildren::Show(figureTier, number);
        }
        // Done for a real tier only; otherwise restoring hatsAreUsing would take off the hat it
        // stands for.
        DeactivatingHats();
    }
    ShowHeader(selectionType, number);
    // Remembers the last real tier, since the hair type itself is overwritten when a hat is put
    // on.
    if (tier) engine::Prefs::SetString(Key(OutfitKeys::HeaderHair), selectionType);
}

void HairPreviewBase::DeactiveAll() {
    HideAll(hair_common.get());
    HideAll(hair_epic.get());
    if (BonusUnlockingDataBase* figure = bonusUnlockingData.get()) {
        HideAll(figure->hair_common.get());
        HideAll(figure->hair_epic.get());
    }
}

void HairPreviewBase::DeactivatingHats() {
    if (AccessPreviewBase* accessories = gameObject().GetComponent<AccessPreviewBase>())
        HideAll(accessories->hats.get());
    // With this type stored, AccessPreviewBase::Restore finds no worn hat and returns false.
    engine::Prefs::SetString(Key(OutfitKeys::Access_selectionType_Hats), OutfitType::hairsAreUsing);
}

void HairPreviewBase::ShowHeader(const std::string& selectionType, int number) {
    LevelInterface* ui = UI.get();
    // The header belongs to the current character, so the other character's preview leaves it
    // alone.
    if (!ui || ui->genderPref != (side().boy ? 1 : 0) || !ui->playerHeader) return;
    // After epic 2 is chosen and then a hat, the type is hatsAreUsing but the index is still 2 and
    // HeaderHair still epic, so epic icon 2 is shown.
    const std::string tier =
        IsTier(selectionType) ? selectionType : engine::Prefs::GetString(Key(OutfitKeys::HeaderHair), "");
    if (!IsTier(tier)) return;
    const std::vector<engine::Sprite>* icons = HeaderIcons(tier == OutfitType::epic);
    if (!icons || number < 0 || static_cast<std::size_t>(number) >= icons->size()) return;
    ui->playerHeader->sprite = (*icons)[static_cast<std::size_t>(number)];
}
