/*
 * Turns gameplay moments into analytics events: each event method packs its arguments into a
 * parameter set and hands it to AnalyticsLogger at once, so nothing is queued or remembered here.
 * The three mission events share one parameter builder and differ only in the event name. The only
 * shared state is the static Instance, claimed in Awake.
 */
#include "game/services/pluginScript.h"

#include "game/services/AnalyticsLogger.h"
#include "game/shell/PersistentInstance.h"

// The result of the claim can be ignored because there is no further setup that a rejected copy
// would have to skip.
void pluginScript::Awake() { ClaimPersistentInstance(Instance, *this); }

// Keeps the keys and their order identical across the started, completed and failed events, so a
// key changed here changes in all three.
engine::AnalyticsParams pluginScript::MissionParams(const std::string& missionType, int missionId,
                                                    const std::string& missionStartedType) {
    engine::AnalyticsParams params;
    params.Add("missionType", missionType).Add("missionID", missionId).Add("missionStartedType", missionStartedType);
    return params;
}

void pluginScript::MissionStarted(const std::string& missionType, int missionId,
                                  const std::string& missionStartedType) {
    AnalyticsLogger::Log("missionStarted", MissionParams(missionType, missionId, missionStartedType));
}

void pluginScript::MissionCompleted(const std::string& missionType, int missionId,
                                    const std::string& missionStartedType) {
    AnalyticsLogger::Log("missionCompleted", MissionParams(missionType, missionId, missionStartedType));
}

void pluginScript::MissionFailed(const std::string& missionType, int missionId, const std::string& missionStartedType) {
    AnalyticsLogger::Log("missionFailed", MissionParams(missionType, missionId, missionStartedType));
}

void pluginScript::PowerUpClick(const std::string& type, int level) {
    engine::AnalyticsParams params;
    // PowerUpClick("health", 3) logs type "button: health" and level 3.
    params.Add("type", "button: " + type).Add("level", level);
    AnalyticsLogger::Log("powerUpClick", params);
}

void pluginScript::SkinUnlocked(const std::string& GenderType, const std::string& ItemType,
                                const std::string& sub_category, int indexnumber, const std::string& purchaseType) {
    engine::AnalyticsParams params;
    params.Add("GenderType", GenderType)
        .Add("ItemType", ItemType)
        .Add("sub", sub_category)
        .Add("indexNumber", indexnumber)
        .Add("purchaseType", purchaseType);
    AnalyticsLogger::Log("skinUnlocked", params);
}

void pluginScript::Ui_Interaction() {
    engine::AnalyticsParams params;
    // The button name is fixed, so repeated calls log identical events.
    params.Add("button_name", std::string("skin_menu"));
    AnalyticsLogger::Log("ui_Interaction", params);
}
