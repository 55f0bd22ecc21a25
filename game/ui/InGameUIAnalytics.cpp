// Analytics events the interface sends. Empty until the analytics work fills them.
#include "game/ui/InGameUI.h"

void InGameUI::SendMissionStarted() {}
void InGameUI::SendShopButtonEvent() {}
