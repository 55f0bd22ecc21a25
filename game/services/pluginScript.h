#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/sdk/AnalyticsParams.h"

// The bridge for the gameplay analytics events. The first bridge lives for the whole app; the
// copy every level scene brings along removes itself at creation. Each operation builds one
// event with its parameters in a fixed order.
class pluginScript : public engine::Component {
public:
    static inline engine::Ref<pluginScript> Instance;

    void Awake() override;

    // "missionStarted" / "missionCompleted" / "missionFailed" with "missionType" ("level" or
    // "bonus"), "missionID" and "missionStartedType".
    void MissionStarted(const std::string& missionType, int missionId, const std::string& missionStartedType);
    void MissionCompleted(const std::string& missionType, int missionId, const std::string& missionStartedType);
    void MissionFailed(const std::string& missionType, int missionId, const std::string& missionStartedType);
    // "powerUpClick": "type" = "button: " + type ("health" or "power"), "level" = the upgrade
    // level reached.
    void PowerUpClick(const std::string& type, int level);
    // "skinUnlocked" with "GenderType", "ItemType", "sub", "indexNumber", "purchaseType".
    void SkinUnlocked(const std::string& GenderType, const std::string& ItemType, const std::string& sub_category,
                      int indexnumber, const std::string& purchaseType);
    // "ui_Interaction" for the shop button.
    void Ui_Interaction();

    static engine::AnalyticsParams MissionParams(const std::string& missionType, int missionId,
                                                 const std::string& missionStartedType);
};
