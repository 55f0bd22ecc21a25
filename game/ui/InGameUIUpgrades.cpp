// Health and strength upgrades. Empty until the upgrade work fills them.
#include "game/ui/InGameUI.h"

void InGameUI::IncreaseHealth() {}
void InGameUI::IncreaseStrength() {}
void InGameUI::RewardHealth(bool /*isSuccess*/) {}
void InGameUI::RewardStrength(bool /*isSuccess*/) {}
void InGameUI::SetUpgradeHints() {}
void InGameUI::CheckUpgrade() {}
std::string InGameUI::GetLocation(const std::string& location) const { return location; }
