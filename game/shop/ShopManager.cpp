/*
 * Switches the shop between the girl's and the boy's half, taking `genderPref` 0 as the girl.
 * Opening shows one half and hides the other; closing hides both and hands the chosen character to
 * the player, the enemy and, in fighting-only levels, the bonus figure. The character links used
 * on closing are those cached by GetInstance.
 */
#include "game/shop/ShopManager.h"

#include "engine/core/SceneAccess.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/services/admanager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Child 1 of child `half` of the preview root: the shop stage of that character.
void SetPreviewStage(const LevelInterface& ui, std::size_t half, bool active) {
    if (!ui.shopData || half >= ui.shopData->childCount()) return;
    engine::GameObject* side = ui.shopData->child(half);
    if (side->childCount() > 1) side->child(1)->SetActive(active);
}

}  // namespace

void ShopManager::Awake() {
    // A manager that is already registered keeps its place; a later one does not replace it.
    if (!instance) instance = this;
    WriteStartLabels();
}

void ShopManager::Start() {
    GetInstance();
    if (!UI) return;
    const bool girl = UI->genderPref == 0;
    SetActive(UI->girl_hairFillingPanel, girl);
    SetActive(UI->boy_hairFillingPanel, !girl);
}

void ShopManager::GetInstance() {
    UI = level::Interface();
    adM = admanager::Instance;
    cM = Charactermanager::Instance;
    pInstance = Player::instance;
    eInstance = Enemy::instance;
}

void ShopManager::ActiveShop() {
    LevelInterface* ui = level::Interface();
    if (!ui) return;
    const bool girl = ui->genderPref == 0;
    SetActive(girl_ShopPanel, girl);
    SetActive(girl_bannerPanle, girl);
    SetActive(boy_ShopPanel, !girl);
    SetActive(boy_bannerPanle, !girl);
    SetPreviewStage(*ui, 0, girl);
    SetPreviewStage(*ui, 1, !girl);
    SetActive(ui->girl_hairFillingPanel, girl);
    SetActive(ui->boy_hairFillingPanel, !girl);
}

void ShopManager::OnShopButtonPress() {
    // The halves are switched before logging, because the indicators are tested with
    // activeInHierarchy, which also depends on their parents.
    ActiveShop();
    const LevelInterface* ui = level::Interface();
    // Only the girl's impressions are logged here; for the boy the method ends once his half is
    // shown.
    if (!ui || ui->genderPref != 0) return;
    LogImpressions(Indicator(hairButton), Indicator(dressButton), Indicator(accessButton));
}

void ShopManager::OnShopCloseButtonPress() {
    SetActive(girl_ShopPanel, false);
    SetActive(girl_bannerPanle, false);
    SetActive(boy_ShopPanel, false);
    SetActive(boy_bannerPanle, false);
    LevelInterface* ui = level::Interface();
    if (!ui) return;
    SetPreviewStage(*ui, 0, false);
    SetPreviewStage(*ui, 1, false);
    const bool girl = ui->genderPref == 0;
    // An empty `cM` means the links may not have been fetched yet, so all of them, player and
    // enemy included, are fetched again before use.
    if (!cM) GetInstance();
    if (cM) cM->ChangeChar(girl);
    if (pInstance) pInstance->ActiveSelectedCharacter();
    if (eInstance) eInstance->ActiveSelectedCharacter();
    if (ui->onlyFighting)
        if (auto* figure = engine::FindObjectOfType<BonusUnlockingData>(true)) {
            engine::GameObject& holder = figure->gameObject();
            if (holder.childCount() > 1) {
                holder.child(0)->SetActive(girl);
                holder.child(1)->SetActive(!girl);
            }
        }
    ui->ActivegenderButton();
}
