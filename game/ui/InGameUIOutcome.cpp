// Level outcome and progression: the win and loss screens with their rewards, Next and Retry,
// the order of the level scenes, the progress strip, the food models' steps, the one-time
// rate-us offer and the settings popups.
#include <cstddef>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Prefs.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/PublisherSdk.h"
#include "engine/ui/NumberText.h"
#include "game/fight/Enemy.h"
#include "game/fight/FightLinks.h"
#include "game/fight/Player.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/Gamemanager.h"
#include "game/services/admanager.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/Purse.h"
#include "game/shell/SceneIndices.h"
#include "game/ui/InGameUI.h"
#include "game/ui/StudioPage.h"

using engine::Prefs;

namespace {

constexpr int kCoinsPerLevel = 100;

// Level scenes run from the first to the last once, then loop from this one to the last.
constexpr int kLoopStartScene = 10;

constexpr int kStripPlaces = 6;
// Stage pictures 0 to 3 start a stage; the strip's second picture shows the one after.
constexpr int kLastStageImage = 3;

// The food model steps on every seventh Next and stops at the last one.
constexpr int kNextPressesPerItem = 6;
constexpr int kLastItemStep = 3;  // from here the next model is the last
constexpr int kLastItem = 5;

constexpr int kRateUsLevel = 4;

constexpr const char* kWinLocation = "LevelComplete";
constexpr const char* kFailLocation = "LevelFailed";

// The one way the outcome asks for an interstitial; the ad manager decides nothing itself and
// may be missing from a hand-built scene.
void RequestInterstitial(const std::string& location) {
    if (admanager::Instance) admanager::Instance->ShowInterstitialAds(location);
}

bool IsFlyLevel(const InGameUI& ui) {
    const Player* fighter = ui.PlayerInstance ? ui.PlayerInstance.get() : level::Fighter();
    return fighter && fighter->isFlying;
}

// The build index Next opens after `current`. A stored index below the first level (a damaged
// store) starts the levels again rather than reopening the boot scenes, which would load it back.
int NextLevelScene(int current) {
    if (current >= SceneIndices::lastLevel) return kLoopStartScene;
    if (current < SceneIndices::firstLevel) return SceneIndices::firstLevel;
    return current + 1;
}

void ShowChild(engine::GameObject& parent, std::size_t index) {
    if (engine::GameObject* child = parent.child(index)) child->SetActive(true);
}

void ShowSprite(engine::Image* image, const std::vector<engine::Sprite>& sprites, int index) {
    if (!image || index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    image->sprite = sprites[static_cast<std::size_t>(index)];
}

}  // namespace

void InGameUI::win() {
    const int reward = engine::SaturatingMul(levelPrefNo, kCoinsPerLevel);
    // The purse credits the in-memory balance too: anything that spends coins before the next
    // level would otherwise write the old balance back over it.
    Credit(reward);
    if (WincoinText) WincoinText->text = engine::IntText(reward);

    if (header) header->SetActive(false);
    if (onlyFighting) {
        // The gift screen leads on to the win screen itself.
        const bool boy = genderPref != 0;
        if (boy_bonusItemUnlockPanel) boy_bonusItemUnlockPanel->SetActive(boy);
        if (bonusItemUnlockPanel) bonusItemUnlockPanel->SetActive(!boy);
    } else if (levelwinPanel) {
        levelwinPanel->SetActive(true);
    }

    if (IsBonusFightLevel()) {
        EventBonusWinCondition();
    } else {
        WinCondition();
        RequestInterstitial(kWinLocation);
    }
}

void InGameUI::lose() {
    const int reward = engine::SaturatingMul(levelPrefNo, kCoinsPerLevel) / 2;
    if (FailcoinText) FailcoinText->text = engine::IntText(reward);
    Credit(reward);  // see win()

    if (header) header->SetActive(false);
    if (levelFailPanel) levelFailPanel->SetActive(true);
    isFail = true;

    if (IsBonusFightLevel())
        EventBonusFailCondition();
    else
        FailCondition();
    RequestInterstitial(kFailLocation);
}

void InGameUI::Credit(int reward) {
    Purse purse(&coins);
    rewardCount.before = purse.Balance();
    purse.Add(reward);
    rewardCount.after = purse.Balance();
}

void InGameUI::OnNextButtonpress() {
    loopLevels = Prefs::GetInt(PrefKeys::looplevels, PrefDefaults::looplevels);

    if (!IsFlyLevel(*this) && gM && gM->enemyScript) {
        gM->enemyScript->IncreaseHealth();
        gM->enemyScript->IncreaseStrength();
    }

    Prefs::SetInt(PrefKeys::levelnumber, engine::SaturatingAdd(levelPrefNo, 1));
    Prefs::SetInt(PrefKeys::eventlevelnumber, engine::SaturatingAdd(Prefs::GetInt(PrefKeys::eventlevelnumber, 0), 1));
    SetItems();

    // A damaged count past the last place wraps too, so the strip always has a current place.
    if (progressNumber >= kStripPlaces) {
        Prefs::SetInt(PrefKeys::levelsequenceNumber,
                      engine::SaturatingAdd(Prefs::GetInt(PrefKeys::levelsequenceNumber, 1), kStripPlaces));
        progressImgPref = progressImgPref >= kLastStageImage ? 0 : progressImgPref + 1;
        Prefs::SetInt(PrefKeys::ProgressNumber, 1);
        Prefs::SetInt(PrefKeys::progressImg, progressImgPref);
    } else {
        Prefs::SetInt(PrefKeys::ProgressNumber, engine::SaturatingAdd(Prefs::GetInt(PrefKeys::ProgressNumber, 1), 1));
    }

    if (IsBonusFightLevel())
        EventBonusSetCondition(true);
    else
        SetCondition(0);

    loopLevels = NextLevelScene(loopLevels);
    Prefs::SetInt(PrefKeys::looplevels, loopLevels);
    engine::SceneManager::LoadScene(loopLevels);
}

// Nothing is written: the next start reads the analytics state the loss or the fall left.
void InGameUI::OnRetryButtonpress() { engine::SceneManager::LoadScene(engine::SceneManager::activeSceneIndex()); }

void InGameUI::SetItems() {
    const int itemno = Prefs::GetInt(PrefKeys::itemno, 0);
    const int itemcount = Prefs::GetInt(PrefKeys::itemcount, 0);
    if (itemcount >= kNextPressesPerItem) {
        Prefs::SetInt(PrefKeys::itemno, itemno <= kLastItemStep ? itemno + 1 : kLastItem);
        Prefs::SetInt(PrefKeys::itemcount, 0);
    } else {
        Prefs::SetInt(PrefKeys::itemcount, engine::SaturatingAdd(itemcount, 1));
    }
    // The next level draws its burger and cucumber models again.
    Burger::isRandom = false;
    Cucumber::isThinRandom = false;
}

void InGameUI::LevelProgressupdate() {
    levelsequenceNumber = Prefs::GetInt(PrefKeys::levelsequenceNumber, 1);
    progressNumber = Prefs::GetInt(PrefKeys::ProgressNumber, 1);

    if (levelProgress) {
        engine::GameObject& strip = *levelProgress;
        for (std::size_t i = 0; i < strip.childCount(); ++i) {
            engine::GameObject* place = strip.child(i);
            if (!place) continue;
            if (engine::GameObject* number = place->child(2))
                if (auto* text = number->GetComponent<engine::Text>())
                    text->text = engine::IntText(engine::SaturatingAdd(levelsequenceNumber, static_cast<int>(i)));
        }
        // Places up to the current one are done; a count beyond the strip marks what exists.
        for (int i = 0; i < progressNumber && static_cast<std::size_t>(i) < strip.childCount(); ++i)
            if (engine::GameObject* place = strip.child(static_cast<std::size_t>(i))) ShowChild(*place, 0);
        if (progressNumber >= 1)
            if (engine::GameObject* current = strip.child(static_cast<std::size_t>(progressNumber - 1))) {
                ShowChild(*current, 1);
                if (auto* bounce = current->GetComponent<engine::Animator>()) bounce->SetEnabled(true);
            }
    }

    ShowSprite(stage1.get(), levelprogresSprites, progressImgPref);
    ShowSprite(stage2.get(), levelprogresSprites, engine::SaturatingAdd(progressImgPref, 1));
    Prefs::SetInt(PrefKeys::progressImg, progressImgPref);
}

void InGameUI::RateUsMethod() {
    if (rateUsPref != 0 || levelPrefNo != kRateUsLevel) return;
    Prefs::SetInt(PrefKeys::rateus, 1);
    if (RateUsPanel) RateUsPanel->SetActive(true);
}

void InGameUI::OpenSettingsPopUp() {
    engine::PublisherSdk* sdk = engine::PublisherSdk::Current();
    const bool offerPrivacy = sdk && sdk->ShouldOfferPrivacySettings();
    engine::Ref<engine::GameObject>& group = offerPrivacy ? groupB : groupA;
    if (group) group->SetActive(true);
}

void InGameUI::PrivacySettingsButtonClick() {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::Current()) sdk->ShowPrivacySettings();
}

void InGameUI::TermsOfUseButtonClick() {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::Current()) sdk->ShowTermsOfUse();
}

void InGameUI::PrivacyPolicyButtonClick() {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::Current()) sdk->ShowPrivacyPolicy();
}

void InGameUI::ShowRateUsPopUpAfterLevel() {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::Current()) sdk->ShowRateUsPopup();
}

void InGameUI::RateUsButtonClick() {
    if (engine::PublisherSdk* sdk = engine::PublisherSdk::Current()) sdk->RateUsButtonAction();
}

void InGameUI::PP() { StudioPage::Open(); }
