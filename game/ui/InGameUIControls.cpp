// Button handlers, the reaction bubble, the bonus rewards and small utilities of the interface.
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/ui/NumberText.h"
#include "game/fight/Player.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PrefKeys.h"
#include "game/shop/ShopManager.h"
#include "game/ui/InGameUI.h"

// Passes button presses and other calls on to linked objects, skipping one whose link is unset.
// The reaction bubble is the one part that takes time: ActiveCuttingEmoji starts a routine that
// works through three waits. OnCharcterSlection sets genderPref, which both the bubble's delay and
// ActivegenderButton read later.
void InGameUI::ActiveCuttingEmoji(const engine::Sprite& sprite, bool isPerfect) {
    StartRoutine(CuttingEmoji(sprite, isPerfect));
}

// The sprite is held by value because the routine outlives the call, and a reference could dangle
// after the first wait.
engine::Routine InGameUI::CuttingEmoji(engine::Sprite sprite, bool isPerfect) {
    co_await engine::Wait(0.7f);
    if (fightPlayer && fightPlayer->barMeter) {
        engine::GameObject& bar = *fightPlayer->barMeter;
        for (std::size_t i = 0; i < bar.childCount(); ++i) bar.child(i)->SetActive(false);
    }
    // Counted from the start of the routine, the bubble appears after 0.8 s when genderPref is 1
    // and after 1.2 s otherwise.
    co_await engine::Wait(genderPref == 1 ? 0.1f : 0.5f);

    // A bubble already on show is left to finish; this stop only hid the bar.
    if (!smile || smile->activeSelf()) co_return;
    engine::GameObject* picture = smile->child(0);
    engine::GameObject* perfectMark = smile->child(1);
    if (picture)
        if (auto* image = picture->GetComponent<engine::Image>()) image->sprite = sprite;
    if (perfectMark && isPerfect) perfectMark->SetActive(true);
    smile->SetActive(true);

    co_await engine::Wait(0.8f);
    if (smile) smile->SetActive(false);
    if (perfectMark) perfectMark->SetActive(false);
}

// Uses bonusChoice as a queue: with three entries, three calls show them in turn and a fourth does
// nothing. An unset entry still uses up its call.
void InGameUI::AddChoice() {
    if (bonusChoice.empty()) return;
    if (bonusChoice.front()) bonusChoice.front()->SetActive(true);
    bonusChoice.erase(bonusChoice.begin());
}

void InGameUI::NoAdsMenu() {
    if (!menuNoAds) return;
    if (engine::GameObject* popup = menuNoAds->gameObject().parent()) popup->SetActive(true);
    menuNoAds->SetTrigger("play");
}

void InGameUI::ButtonSound() {
    if (aManager) aManager->Play("generalbutton");
}

void InGameUI::StartGame() {
    if (walkingPlayer) walkingPlayer->PlayGame();
}

void InGameUI::OnShopButtonPress() { SendShopButtonEvent(); }

void InGameUI::CharEffect(int no) {
    if (!walkingPlayer) return;
    if (RunnerEffects* fx = walkingPlayer->effects()) fx->CharEffect(no);
    walkingPlayer->ShopButtShake(10.0f);
}

void InGameUI::UpgradeCoin() {
    if (coinText) coinText->text = engine::IntText(coins);
}

void InGameUI::OnCharcterSlection(int character) {
    // Only 0 and 1 may reach the store; a miswired button must not corrupt the flag.
    if (character != 0 && character != 1) {
        engine::Log::Error("OnCharcterSlection: character must be 0 or 1, got " + std::to_string(character));
        return;
    }
    // Field and store change together: this level reads the field, the next one copies the store
    // at creation.
    genderPref = character;
    engine::Prefs::SetInt(PrefKeys::genders, character);
    if (ShopManager::instance) ShopManager::instance->ActiveShop();
}

void InGameUI::ActivegenderButton() {
    const bool boy = genderPref != 0;
    if (womenButton) womenButton->SetActive(boy);
    if (menButton) menButton->SetActive(!boy);
}

float InGameUI::Remap(float value, float from1, float to1, float from2, float to2) {
    // Linear and not clamped: from 0..10 to 0..100, 5 gives 50 and 15 gives 150. from1 and to1
    // must differ, or the division is by zero.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

int InGameUI::EnemySkinMethod() const { return engine::Random::Range(0, static_cast<int>(enemySkins.size())); }
