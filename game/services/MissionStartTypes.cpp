/*
 * Maps stored start values to the words used in analytics. The two tables differ: 1 is "retry" as
 * a condition but "replay" as a bonus value, and an unknown 7 gives an empty string in the first
 * and "replay" in the second.
 */
#include "game/services/MissionStartTypes.h"

namespace MissionStart {

std::string ConditionType(int condition) {
    switch (condition) {
        case conditionNew:
            return "new";
        case conditionRetry:
            return "retry";
        case conditionReplay:
            return "replay";
        case conditionMidRetry:
            return "midretry";
        default:
            return {};
    }
}

std::string BonusType(int eventwinbonus) {
    switch (eventwinbonus) {
        case bonusNew:
            return "new";
        case bonusAfterWin:
            return "replay";
        case bonusAfterLoss:
            return "retry";
        case bonusStarted:
            return "midlevelretry";
        default:
            return "replay";
    }
}

}  // namespace MissionStart
