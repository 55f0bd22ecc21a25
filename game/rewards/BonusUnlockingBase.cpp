/*
 * Runs one dress offer from the draw to the win screen. Start links the figure and the preview,
 * draws a locked dress and paints it on the figure, so dresscategory has to be set by then. A
 * successful video swaps the video button for the claim button, and a claim stores the unlock flag
 * and puts the dress on. claimCharacter carries the drawn index from the draw to the claim.
 * Claiming, declining and having nothing left to offer all end in ShowWinScreen.
 */
#include "game/rewards/BonusUnlockingBase.h"

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "game/outfit/OutfitSide.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {
constexpr int kDressesPerTier = 6;
}

void BonusUnlockingBase::OnEnable() { ShowFigure(true); }

void BonusUnlockingBase::OnDisable() { ShowFigure(false); }

void BonusUnlockingBase::ShowFigure(bool shown) {
    // Looked up on demand, so showing the panel does not depend on Start having run.
    if (!bonusUnlockingData) bonusUnlockingData = FindFigure();
    if (BonusUnlockingDataBase* figure = bonusUnlockingData.get()) figure->gameObject().SetActive(shown);
}

void BonusUnlockingBase::Start() {
    // Both links are needed before the draw, because ActiveRandomItem leaves the figure unpainted
    // when either is null.
    bonusUnlockingData = FindFigure();
    dress_ShowPlayersUI = FindDressPreview();
    Genarate_RandomNewItem();
    if (admanager::Instance) admanager::Instance->RvImpressionEvent(keys().location);
}

bool BonusUnlockingBase::IsUnlocked(int index) const {
    // The default of -1 matches no index, so dress 0 with an unwritten key still counts as locked.
    return engine::Prefs::GetInt(dresscategory + std::to_string(index), -1) == index;
}

int BonusUnlockingBase::CountUnlocked() const {
    int count = 0;
    for (int i = 0; i < kDressesPerTier; ++i)
        if (IsUnlocked(i)) ++count;
    return count;
}

void BonusUnlockingBase::Genarate_RandomNewItem() {
    // Counted afresh each time, so a second offer cannot inherit the last one's count.
    totalUnlocked = CountUnlocked();
    if (totalUnlocked >= kDressesPerTier) {
        ShowWinScreen();
        return;
    }
    // Some dress is still locked, so the draw ends.
    int r = engine::Random::Range(0, kDressesPerTier);
    while (IsUnlocked(r)) r = engine::Random::Range(0, kDressesPerTier);
    claimCharacter = r;
    ActiveRandomItem(r);
    // Includes the dress on offer although it is not claimed yet; the stored flags are untouched
    // until the claim.
    totalUnlocked += 1;
}

void BonusUnlockingBase::ActiveRandomItem(int ran) {
    BonusUnlockingDataBase* figure = bonusUnlockingData.get();
    if (!figure || !figure->skinnedMesh) return;
    const DressPreviewBase* preview = dress_ShowPlayersUI.get();
    if (!preview) return;
    const auto& table = IsRareTier() ? preview->_rare : preview->_epic;
    if (ran < 0 || static_cast<std::size_t>(ran) >= table.size()) return;
    engine::SkinnedMesh& mesh = *figure->skinnedMesh;
    // Works on a copy of the material list and sets it back whole, so the other slots keep their
    // materials. Slot 1 is the dress, hence the minimum of two.
    auto materials = mesh.materials();
    if (materials.size() < 2) return;
    materials[1] = table[static_cast<std::size_t>(ran)];
    mesh.SetMaterials(std::move(materials));
}

void BonusUnlockingBase::OnVideoButtonPress() {
    if (!admanager::Instance) return;
    admanager::Instance->OnRewardButtonClicked(keys().location, *this, &BonusUnlockingBase::VideoSuccess);
}

void BonusUnlockingBase::VideoSuccess(bool isSuccess) {
    if (!isSuccess) return;
    if (videoButton) videoButton->SetActive(false);
    if (claimButton) claimButton->SetActive(true);
}

void BonusUnlockingBase::OnClaimButtonPress() {
    // The index is stored as the flag's own value, the form IsUnlocked tests: dress 4 writes 4
    // under the category followed by 4.
    engine::Prefs::SetInt(dresscategory + std::to_string(claimCharacter), claimCharacter);
    const bool rareTier = IsRareTier();
    const char* tier = rareTier ? OutfitType::rare : OutfitType::epic;
    if (DressPreviewBase* preview = dress_ShowPlayersUI.get()) preview->SelectedCharacter(tier, claimCharacter);
    if (wearClaimedDress) wearClaimedDress(tier, claimCharacter);
    if (!rareTier && epicItemList && claimCharacter < static_cast<int>(epicItemList->childCount())) {
        engine::GameObject* slot = epicItemList->child(static_cast<std::size_t>(claimCharacter));
        if (slot->childCount() > 1) slot->child(1)->SetActive(false);
        if (auto* button = slot->GetComponent<engine::Button>()) button->interactable = true;
    }
    // The reported number is offset by tier so the two ranges do not overlap: rare dresses 0 to 5
    // become 7 to 12, epic ones 13 to 18.
    if (pluginScript::Instance)
        pluginScript::Instance->SkinUnlocked(keys().genderType, "dress", rareTier ? "trendy" : "star",
                                             claimCharacter + (rareTier ? 7 : 13), "RV");
    ShowWinScreen();
}

void BonusUnlockingBase::OnNothanksButtonPress() {
    ShowWinScreen();
    if (admanager::Instance) admanager::Instance->ShowInterstitialAds("LevelComplete");
}

void BonusUnlockingBase::ShowWinScreen() {
    if (LevelInterface* ui = level::Interface())
        if (ui->levelwinPanel) ui->levelwinPanel->SetActive(true);
    // Runs even when there is no win panel to show; the figure goes away with this panel through
    // OnDisable.
    gameObject().SetActive(false);
}
