// Mission analytics of the interface: the stored start type of normal and bonus fight levels
// and the mission events sent with it, plus the shop-button event.
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SaturatingInt.h"
#include "game/fight/FightLinks.h"
#include "game/fight/Player.h"
#include "game/services/MissionStartTypes.h"
#include "game/services/pluginScript.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"

using engine::Prefs;

namespace {

constexpr const char* kLevelMission = "level";
constexpr const char* kBonusMission = "bonus";

// The stored event level number counts from 0; missions count from 1.
int MissionId() { return engine::SaturatingAdd(Prefs::GetInt(PrefKeys::eventlevelnumber, 0), 1); }

}  // namespace

bool InGameUI::IsBonusFightLevel() const {
    // Before scene start the link is not taken yet; the level's fighter is the same one.
    const Player* fighter = PlayerInstance ? PlayerInstance.get() : level::Fighter();
    return fighter && fighter->isBonus;
}

void InGameUI::SendMissionStarted() {
    if (IsBonusFightLevel())
        EventBonusStartCondition();
    else
        StartCondition();
}

void InGameUI::SendShopButtonEvent() {
    if (pluginScript::Instance) pluginScript::Instance->Ui_Interaction();
}

// Normal levels. "played" stays 1 from a start until the level is won or lost, so finding it
// set means the last start ended some other way (a quit, a fall, a restart).

void InGameUI::StartCondition() {
    if (Prefs::GetInt(PrefKeys::played, 0) == 1)
        SetCondition(MissionStart::conditionMidRetry);
    else
        Prefs::SetInt(PrefKeys::played, 1);
    const std::string type =
        MissionStart::ConditionType(Prefs::GetInt(PrefKeys::condition, MissionStart::conditionNew));
    if (!type.empty()) MissionStarted(type);
}

void InGameUI::WinCondition() {
    const std::string type =
        MissionStart::ConditionType(Prefs::GetInt(PrefKeys::condition, MissionStart::conditionNew));
    if (!type.empty()) MissionCompleted(type);
    SetCondition(MissionStart::conditionReplay);
    Prefs::SetInt(PrefKeys::played, 0);
}

void InGameUI::FailCondition() {
    const std::string type =
        MissionStart::ConditionType(Prefs::GetInt(PrefKeys::condition, MissionStart::conditionNew));
    if (!type.empty()) MissionFailed(type);
    SetCondition(MissionStart::conditionRetry);
    Prefs::SetInt(PrefKeys::played, 0);
}

void InGameUI::SetCondition(int val) { Prefs::SetInt(PrefKeys::condition, val); }

// Bonus fight levels. The outcome events repeat the start's type: it is read only at the start.

void InGameUI::EventBonusStartCondition() {
    bonusNo = Prefs::GetInt(PrefKeys::eventwinbonus, MissionStart::bonusNew);
    BonusMissionStarted(MissionStart::BonusType(bonusNo));
    Prefs::SetInt(PrefKeys::eventwinbonus, MissionStart::bonusStarted);
}

void InGameUI::EventBonusWinCondition() {
    BonusMissionCompleted(MissionStart::BonusType(bonusNo));
    EventBonusSetCondition(false);
}

void InGameUI::EventBonusFailCondition() {
    BonusMissionFailed(MissionStart::BonusType(bonusNo));
    Prefs::SetInt(PrefKeys::eventwinbonus, MissionStart::bonusAfterLoss);
}

void InGameUI::EventBonusSetCondition(bool isNext) {
    Prefs::SetInt(PrefKeys::eventwinbonus, isNext ? MissionStart::bonusNew : MissionStart::bonusAfterWin);
}

// Senders. Without the bridge the event is dropped rather than breaking the caller's step.

void InGameUI::MissionStarted(const std::string& missionStartedType) {
    if (IsBonusFightLevel() || !pluginScript::Instance) return;
    pluginScript::Instance->MissionStarted(kLevelMission, MissionId(), missionStartedType);
}

void InGameUI::MissionCompleted(const std::string& missionStartedType) {
    if (IsBonusFightLevel() || !pluginScript::Instance) return;
    pluginScript::Instance->MissionCompleted(kLevelMission, MissionId(), missionStartedType);
}

void InGameUI::MissionFailed(const std::string& missionStartedType) {
    if (IsBonusFightLevel() || !pluginScript::Instance) return;
    pluginScript::Instance->MissionFailed(kLevelMission, MissionId(), missionStartedType);
}

void InGameUI::BonusMissionStarted(const std::string& missionStartedType) {
    if (!pluginScript::Instance) return;
    pluginScript::Instance->MissionStarted(kBonusMission, MissionId(), missionStartedType);
}

void InGameUI::BonusMissionCompleted(const std::string& missionStartedType) {
    if (!pluginScript::Instance) return;
    pluginScript::Instance->MissionCompleted(kBonusMission, MissionId(), missionStartedType);
}

void InGameUI::BonusMissionFailed(const std::string& missionStartedType) {
    if (!pluginScript::Instance) return;
    pluginScript::Instance->MissionFailed(kBonusMission, MissionId(), missionStartedType);
}
