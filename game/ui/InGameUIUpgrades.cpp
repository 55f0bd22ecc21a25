// Health and strength upgrades: bought with coins at a price that rises after every purchase, or
// for a rewarded video when the player cannot pay (the price then stays).
#include <string>
#include <vector>

#include "engine/core/Prefs.h"
#include "engine/core/SaturatingInt.h"
#include "engine/log/Log.h"
#include "engine/ui/NumberText.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Player.h"
#include "game/run/Walking_Player.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/Purse.h"
#include "game/ui/InGameUI.h"
#include "game/ui/ObjectShake.h"

using engine::GameObject;
using engine::Prefs;

namespace {

constexpr int kHealthStep = 15;
constexpr int kExtraHealthStep = 13;
constexpr int kStrengthStep = 5;
constexpr int kPriceStep = 50;
constexpr float kRunnerShake = 5.0f;
// Entry of the buttons' "on" lists that is the upgrade hint.
constexpr std::size_t kHintEntry = 2;
// The level whose start screen shows the level-2 hint, and its stored tutorial step.
constexpr int kHintLevel = 2;
constexpr int kHintSeen = 2;
constexpr int kDefaultTutorialStep = 1;
// From this level on the buttons show their values and the fail hints are off.
constexpr int kValuesFromLevel = 16;

using Objects = std::vector<engine::Ref<GameObject>>;

void SetActive(const engine::Ref<GameObject>& object, bool active) {
    if (GameObject* o = object.get()) o->SetActive(active);
}

void SetAll(const Objects& objects, bool active) {
    for (const auto& object : objects) SetActive(object, active);
}

void SetHint(const Objects& objects, bool active) {
    if (objects.size() > kHintEntry) SetActive(objects[kHintEntry], active);
}

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.get()) t->text = engine::IntText(value);
}

// The display a value text sits in (its parent).
GameObject* ValueDisplay(const engine::Ref<engine::Text>& text) {
    engine::Text* t = text.get();
    return t ? t->gameObject().parent() : nullptr;
}

// The level-2 hint: child 2 of the parent of the strength button's parent (the button carries
// its pulse).
GameObject* LevelTwoHint(const engine::Ref<ObjectShake>& strengthShake) {
    ObjectShake* shake = strengthShake.get();
    if (!shake) return nullptr;
    GameObject* group = shake->gameObject().parent();
    GameObject* upgrades = group ? group->parent() : nullptr;
    return upgrades ? upgrades->child(kHintEntry) : nullptr;
}

// The video that pays for an upgrade the player cannot afford. Only the callback grants it, and
// it is dropped if the interface has gone with its scene by then.
void RequestUpgradeVideo(InGameUI& ui, const std::string& location, void (InGameUI::*reward)(bool)) {
    if (admanager* ads = admanager::Instance.get()) ads->OnRewardButtonClicked(location, ui, reward);
}

void SendPowerUp(const std::string& type, int level) {
    if (pluginScript* analytics = pluginScript::Instance.get()) analytics->PowerUpClick(type, level);
}

// The two coin upgrades differ only in these: what one costs, where the price is kept and shown,
// the video's location and what a purchase grants.
struct CoinUpgrade {
    int& price;
    const char* priceKey;
    const engine::Ref<engine::Text>& priceText;
    const char* location;
    void (InGameUI::*grant)(bool);
};

// Pays and grants the upgrade, or asks for the video that grants it when the purse is short.
void Buy(InGameUI& ui, const CoinUpgrade& upgrade) {
    if (!Purse(&ui.coins).Spend(upgrade.price)) {
        RequestUpgradeVideo(ui, ui.GetLocation(upgrade.location), upgrade.grant);
        return;
    }
    upgrade.price = engine::SaturatingAdd(upgrade.price, kPriceStep);
    Prefs::SetInt(upgrade.priceKey, upgrade.price);
    SetText(upgrade.priceText, upgrade.price);
    // The rest is what a watched video grants.
    (ui.*upgrade.grant)(true);
}

// A grant needs a watched video; a skipped one grants nothing.
bool Granted(bool isSuccess) {
    if (!isSuccess) engine::Log::Info("Ad Not Completed!");
    return isSuccess;
}

// The purse keeps the store; the header only needs the balance shown.
void ShowPurse(InGameUI& ui) { SetText(ui.coinText, ui.coins); }

// What every grant ends with once the buttons are updated: the runner's effect, the button's
// pulse, the runner's shake, the report and the click.
void CelebrateGrant(InGameUI& ui, const engine::Ref<engine::ParticleEffect>& effect,
                    const engine::Ref<ObjectShake>& buttonShake, const char* type, int level) {
    if (effect) effect->Play();
    if (buttonShake) buttonShake->UpgradeScale();
    if (ui.walkingPlayer) ui.walkingPlayer->ShopButtShake(kRunnerShake);
    SendPowerUp(type, level);
    if (ui.aManager) ui.aManager->Play("button");
}

}  // namespace

void InGameUI::IncreaseHealth() {
    Buy(*this, {healthCoin, PrefKeys::healthcoin, healthCoinText, "healthButton", &InGameUI::RewardHealth});
}

void InGameUI::IncreaseStrength() {
    Buy(*this, {StrengthCoin, PrefKeys::strengthcoin, strengthCoinText, "strengthButton", &InGameUI::RewardStrength});
}

void InGameUI::RewardHealth(bool isSuccess) {
    if (!Granted(isSuccess)) return;
    healthLvl = engine::SaturatingAdd(healthLvl, 1);
    Prefs::SetInt(PrefKeys::healthlevel, healthLvl);
    playerPrefHealth = engine::SaturatingAdd(playerPrefHealth, kHealthStep);
    playerPrefExtraHealth = engine::SaturatingAdd(playerPrefExtraHealth, kExtraHealthStep);
    Prefs::SetInt(PrefKeys::extraplayerhealth, playerPrefExtraHealth);
    Prefs::SetInt(PrefKeys::playerhealth, playerPrefHealth);
    SetText(totalHealthText, playerPrefHealth);

    const float maximum = static_cast<float>(playerPrefHealth);
    if (walkingPlayer && walkingPlayer->slider) walkingPlayer->slider->SetMaxValue(maximum);
    if (healthShowSlider) healthShowSlider->SetMaxValue(maximum);

    ShowPurse(*this);
    CheckUpgrade();
    CelebrateGrant(*this, walkingPlayer ? walkingPlayer->healthEffect : nullptr, healthShake, "health", healthLvl);
}

void InGameUI::RewardStrength(bool isSuccess) {
    if (!Granted(isSuccess)) return;
    barValue = engine::SaturatingAdd(barValue, kStrengthStep);
    Prefs::SetInt(PrefKeys::barvalue, barValue);
    SetText(totalStrengthText, barValue);
    ShowPurse(*this);
    if (barinstance) barinstance->barvalue = static_cast<float>(barValue);

    CheckUpgrade();
    strengthLvl = engine::SaturatingAdd(strengthLvl, 1);
    Prefs::SetInt(PrefKeys::strengthlevel, strengthLvl);
    CelebrateGrant(*this, walkingPlayer ? walkingPlayer->strengthEffect : nullptr, strengthShake, "power", strengthLvl);
}

void InGameUI::SetUpgradeHints() {
    const bool valuesShown = levelPrefNo >= kValuesFromLevel;
    if (isFail) {
        isFail = false;
        // After a loss, point at strength when only strength is affordable.
        if (StrengthCoin <= coins && coins < healthCoin) {
            SetHint(strengthObjOn, true);
            SetHint(healthObjOn, true);
        }
    } else if (valuesShown) {
        SetHint(strengthObjOn, false);
        SetHint(healthObjOn, false);
    }
    if (!valuesShown) return;
    if (GameObject* display = ValueDisplay(totalHealthText)) display->SetActive(true);
    if (GameObject* display = ValueDisplay(totalStrengthText)) display->SetActive(true);
    if (GameObject* hint = LevelTwoHint(strengthShake)) hint->SetActive(false);
}

void InGameUI::CheckUpgrade() {
    const bool offerImpressions = levelPrefNo != 0 && admanager::Instance;

    if (coins < StrengthCoin) {
        SetAll(strengthObjOff, false);
        SetActive(strengthAdsObj, true);
        SetHint(strengthObjOn, false);
        if (isFail) SetHint(strengthObjOn, true);
        if (offerImpressions) admanager::Instance->RvImpressionEvent(GetLocation("strengthButton"));
    } else if (isFail) {
        SetHint(strengthObjOn, true);
    } else {
        SetAll(strengthObjOn, false);
        SetActive(strengthUpgradeObj, true);
    }

    if (coins < healthCoin) {
        SetAll(healthObjOff, false);
        SetActive(healthAdsObj, true);
        SetHint(healthObjOn, false);
        if (offerImpressions) admanager::Instance->RvImpressionEvent(GetLocation("healthButton"));
    } else {
        SetAll(healthObjOn, false);
        if (isFail) SetHint(healthObjOn, true);
        SetActive(healthUpgradeObj, true);
    }

    // The level-2 hint shows at the first display of level 2 and goes at the next call.
    if (levelPrefNo != kHintLevel) return;
    if (Prefs::GetInt(PrefKeys::tutorialint, kDefaultTutorialStep) == kHintSeen) {
        if (GameObject* hint = LevelTwoHint(strengthShake)) hint->SetActive(false);
    } else {
        Prefs::SetInt(PrefKeys::tutorialint, kHintSeen);
    }
}

std::string InGameUI::GetLocation(const std::string& location) const {
    const bool bonusFight = PlayerInstance && PlayerInstance->isBonus;
    return location + (bonusFight ? "_BonusLevel" : "_MainMenu");
}
