#pragma once
#include "game/shell/SceneIndices.h"

// Stored keys outside the cosmetics shop, spelled exactly as saved games hold them. Every
// component reads and writes through these names so a typo cannot split one value into two.
namespace PrefKeys {

// Level progression
inline constexpr const char* looplevels = "looplevels";
inline constexpr const char* levelnumber = "levelnumber";
inline constexpr const char* eventlevelnumber = "eventlevelnumber";
inline constexpr const char* levelsequenceNumber = "levelsequenceNumber";
inline constexpr const char* ProgressNumber = "ProgressNumber";
inline constexpr const char* progressImg = "progressImg";
inline constexpr const char* itemno = "itemno";
inline constexpr const char* itemcount = "itemcount";
inline constexpr const char* rateus = "rateus";

// Analytics bookkeeping
inline constexpr const char* played = "played";
inline constexpr const char* condition = "condition";
inline constexpr const char* eventwinbonus = "eventwinbonus";

// Economy, upgrades and opponent growth
inline constexpr const char* coins = "coins";
inline constexpr const char* playerhealth = "playerhealth";
inline constexpr const char* extraplayerhealth = "extraplayerhealth";
inline constexpr const char* healthcoin = "healthcoin";
inline constexpr const char* healthlevel = "healthlevel";
inline constexpr const char* barvalue = "barvalue";
inline constexpr const char* strengthcoin = "strengthcoin";
inline constexpr const char* strengthlevel = "strengthlevel";
inline constexpr const char* tutorialint = "tutorialint";
inline constexpr const char* enemyhealth = "enemyhealth";
inline constexpr const char* extraenemyhealth = "extraenemyhealth";
inline constexpr const char* enemystrength = "enemystrength";

// Character and presentation
inline constexpr const char* genders = "genders";
inline constexpr const char* chartutorial = "chartutorial";
inline constexpr const char* hairselect = "hairselect";
inline constexpr const char* barAddValue = "barAddValue";

// Post-level rewards
inline constexpr const char* HairFillAmount = "HairFillAmount";
inline constexpr const char* randomUnlockedHair = "randomUnlockedHair";
inline constexpr const char* Boy_HairFillAmount = "Boy_HairFillAmount";
inline constexpr const char* Boy_randomUnlockedHair = "Boy_randomUnlockedHair";

}  // namespace PrefKeys

// Defaults that more than one component reads.
namespace PrefDefaults {
inline constexpr int looplevels = SceneIndices::firstLevel;
inline constexpr int levelnumber = 1;
inline constexpr int playerhealth = 100;
inline constexpr int barvalue = 35;
inline constexpr int enemyhealth = 100;
inline constexpr int enemystrength = 35;
inline constexpr int healthcoin = 50;
inline constexpr int strengthcoin = 50;
}  // namespace PrefDefaults
