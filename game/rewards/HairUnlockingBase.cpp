/*
 * Handles the panel that a full hair meter opens. A successful video reveals the claim button, and
 * a claim unlocks the style the meter stored, puts it on through the preview and selects it in the
 * shop's epic panel. Claiming and declining both bring back the meter's next button and hide this
 * panel.
 */
#include "game/rewards/HairUnlockingBase.h"

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/outfit/HairPreviewBase.h"
#include "game/outfit/OutfitSide.h"
#include "game/rewards/HairGiftFillBase.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shop/ShopPanel.h"

void HairUnlockingBase::Start() {
    hair_ShowPlayersUI = FindHairPreview();
    if (admanager::Instance) admanager::Instance->RvImpressionEvent(keys().location);
}

const std::vector<engine::Sprite>* HairUnlockingBase::EpicIcons() const {
    const ShopPanel* panel = EpicHairPanel();
    return panel ? &panel->ImageIcons : nullptr;
}

void HairUnlockingBase::ActiveRandomItem(int ran) {
    const std::vector<engine::Sprite>* icons = EpicIcons();
    // The picture sits on child 1, so a panel with fewer than two children is left alone, as is an
    // index without an icon.
    if (!icons || ran < 0 || static_cast<std::size_t>(ran) >= icons->size() || gameObject().childCount() < 2) return;
    if (auto* image = gameObject().child(1)->GetComponent<engine::Image>())
        image->sprite = (*icons)[static_cast<std::size_t>(ran)];
}

void HairUnlockingBase::OnVideoButtonPress() {
    if (admanager::Instance)
        admanager::Instance->OnRewardButtonClicked(keys().location, *this, &HairUnlockingBase::VideoSuccess);
}

void HairUnlockingBase::VideoSuccess(bool isSuccess) {
    if (!isSuccess) return;
    if (videoButton) videoButton->SetActive(false);
    if (claimButton) claimButton->SetActive(true);
}

void HairUnlockingBase::OnClaimButtonPress() {
    // Read again from the prefs, so the style unlocked is the one the meter last stored, whatever
    // claimCharacter held.
    claimCharacter = engine::Prefs::GetInt(keys().targetKey, 0);
    engine::Prefs::SetInt(keys().unlockPrefix + std::to_string(claimCharacter), claimCharacter);
    if (HairPreviewBase* preview = hair_ShowPlayersUI.get())
        preview->SelectedCharacter(OutfitType::epic, claimCharacter);
    if (ShopPanel* panel = EpicHairPanel()) panel->OnSelectPlayerButtonPress(claimCharacter);
    ShowNextButton();
    gameObject().SetActive(false);
    // Styles 0 to 5 are reported as 13 to 18.
    if (pluginScript::Instance)
        pluginScript::Instance->SkinUnlocked(keys().genderType, "hair", "star", claimCharacter + 13, "RV");
}

void HairUnlockingBase::OnNothanksButtonPress() {
    ShowNextButton();
    if (LevelInterface* ui = level::Interface())
        if (ui->levelwinPanel) ui->levelwinPanel->SetActive(true);
    gameObject().SetActive(false);
}

// FillingDone leaves the next button hidden when it opens this panel, so both ways out have to
// show it.
void HairUnlockingBase::ShowNextButton() {
    if (HairGiftFillBase* meter = hairGiftFill.get())
        if (meter->nextButton) meter->nextButton->SetActive(true);
}
