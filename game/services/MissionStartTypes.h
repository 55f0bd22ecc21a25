#pragma once
#include <string>

// The stored start types of the mission analytics: whether a level is played new, retried or
// replayed. Normal levels keep theirs in "condition", bonus fight levels in "eventwinbonus".
namespace MissionStart {

// Values of "condition".
inline constexpr int conditionNew = 0;
inline constexpr int conditionRetry = 1;
inline constexpr int conditionReplay = 2;
inline constexpr int conditionMidRetry = 3;

// Values of "eventwinbonus". Retry and replay are swapped against "condition", as saved games
// already hold them.
inline constexpr int bonusNew = 0;
inline constexpr int bonusAfterWin = 1;
inline constexpr int bonusAfterLoss = 2;
inline constexpr int bonusStarted = 3;

// The start type a stored "condition" stands for; empty: an unknown value, no event is sent.
std::string ConditionType(int condition);
// The start type a stored "eventwinbonus" stands for; unknown values read as a replay.
std::string BonusType(int eventwinbonus);

}  // namespace MissionStart
