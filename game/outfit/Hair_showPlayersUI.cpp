#include "game/outfit/Hair_showPlayersUI.h"

#include "engine/core/SceneAccess.h"
#include "game/rewards/BonusUnlockingData.h"

BonusUnlockingDataBase* Hair_showPlayersUI::FindFigure() const {
    return engine::FindObjectOfType<BonusUnlockingData>(true);
}

// The hair panels' icon lists come with the shop's panels; until a level has them the header
// portrait keeps its picture.
const std::vector<engine::Sprite>* Hair_showPlayersUI::HeaderIcons(bool) const { return nullptr; }
