#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/shell/LevelInterface.h"

// Where the level's singletons live. Each level scene holds one InGameUI, Gamemanager, runner,
// fighter, Enemy, BarMeter and Charactermanager and the two shop managers. Each sets its static
// at creation (LevelInterface::instance, Gamemanager::Instance, Player::instance, which is
// FightHandoff's, Enemy::instance, BarMeter::instance, Charactermanager::Instance,
// ShopManagerSlot's instance) and dies with its scene, so a Ref to it reads as unset after the
// next load. The runner has no static: the interface finds it at scene start (walkingPlayer).
// AudioManager, admanager, pluginScript and BackgroundController outlive the scenes: the first
// one created stays (game/shell/PersistentInstance.h). At scene start the interface takes Refs
// to the others into its fields and keeps them for the scene.
//
// How the other folders reach it: the run, the fight, the services, the outfits, the shop and
// the rewards never include this header. They see the interface as game/shell/LevelInterface.h (its stored
// copies, its links and the calls they may make on it) through level::Interface()
// (game/shell/LevelLinks.h), the runner and the level manager through game/run/RunLinks.h, the
// fighter and the enemy through game/fight/FightLinks.h, and the run hands over to the fight
// through game/run/FightHandoff.h. Every lookup is null when its piece is not in the level.

// The level's interface and its hub of stored values (the fields are in LevelInterface). It
// copies the stored progress at creation (the other components read these fields, not the
// store), lays out the start screen at scene start, and during the fight drives both health
// bars, their numbers and the body shapes.
// Code by topic: InGameUI.cpp (creation, start screen), InGameUIControls.cpp (buttons),
// InGameUIHealthBars.cpp (fight bars; arithmetic in game/fight/FightHealth.h), InGameUIOutcome.cpp
// (win, loss, Next), InGameUIUpgrades.cpp, InGameUIAnalytics.cpp (mission events).
class InGameUI : public LevelInterface {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Health bars and body shapes of the fight.
    void LoadEnemyHealth();
    void LoadPlayerHealth() override;
    void PlayerHealthDecreament(float value) override;
    void EnemyHealthDecreament(float value) override;
    void EnemyBlendFunction();
    void PlayerBlendFunction();

    void ActiveCuttingEmoji(const engine::Sprite& sprite, bool isPerfect) override;
    void AddChoice() override;
    void NoAdsMenu() override;
    void ButtonSound() override;

    // Button handlers.
    void StartGame();
    void OnShopButtonPress();
    void CharEffect(int no);
    void UpgradeCoin() override;
    void OnCharcterSlection(int character);
    void ActivegenderButton() override;

    // Level outcome and progression (InGameUIOutcome.cpp).
    void win() override;
    void lose() override;
    void OnNextButtonpress();
    void OnRetryButtonpress();
    void OpenSettingsPopUp();
    void PrivacySettingsButtonClick();
    void TermsOfUseButtonClick();
    void PrivacyPolicyButtonClick();
    void ShowRateUsPopUpAfterLevel();
    void RateUsButtonClick();
    void PP();

    // Health and strength upgrades (InGameUIUpgrades.cpp).
    void IncreaseHealth();
    void IncreaseStrength();
    void RewardHealth(bool isSuccess);
    void RewardStrength(bool isSuccess);
    std::string GetLocation(const std::string& location) const;

    // Mission analytics (InGameUIAnalytics.cpp). The stored start type (MissionStartTypes.h)
    // says whether a level is new, retried or replayed. Normal levels: StartCondition at scene start; WinCondition /
    // FailCondition send the outcome event and then store the next start type and "played" = 0
    // themselves; SetCondition(0) on Next. Bonus fight levels: the EventBonus* twins, with
    // EventBonusSetCondition(true) on Next. The senders add "missionID" (stored
    // "eventlevelnumber" + 1); the "level" ones send nothing on bonus fight levels.
    void StartCondition();
    void WinCondition();
    void FailCondition();
    void SetCondition(int val);
    void EventBonusStartCondition();
    void EventBonusWinCondition();
    void EventBonusFailCondition();
    void EventBonusSetCondition(bool isNext);
    void MissionStarted(const std::string& missionStartedType);
    void MissionCompleted(const std::string& missionStartedType);
    void MissionFailed(const std::string& missionStartedType);
    void BonusMissionStarted(const std::string& missionStartedType);
    void BonusMissionCompleted(const std::string& missionStartedType);
    void BonusMissionFailed(const std::string& missionStartedType);
    bool IsBonusFightLevel() const;

    // The balance before and after the last outcome's reward: the outcome cards count through it.
    struct RewardCount {
        int before = 0;
        int after = 0;
    };
    RewardCount rewardCount;

    static float Remap(float value, float from1, float to1, float from2, float to2);
    int EnemySkinMethod() const;

private:
    void ReadStoredValues();
    void TakeSingletons();
    void ComputeRemapValues();
    void LayOutStartScreen();
    void ShowHeaderTexts();
    void SideBar();
    // True while the boy body is shown.
    bool BoyActive() const;

    engine::Routine Video();
    engine::Routine spotLight();
    engine::Routine CuttingEmoji(engine::Sprite sprite, bool isPerfect);

    // Scene-start seams, in the order they run.
    void LevelProgressupdate();  // the progress strip
    void SetUpgradeHints();      // the fail-flag upgrade hints
    void CheckUpgrade();         // the upgrade buttons' state
    void SendMissionStarted();   // the mission-started event
    void RateUsMethod();         // the one-time rate-us offer
    void SetItems();             // Next's step of the food models on the track
    void Credit(int reward);     // an outcome's coins, remembered for the cards' count
    void SendShopButtonEvent();  // the shop-button event
};
