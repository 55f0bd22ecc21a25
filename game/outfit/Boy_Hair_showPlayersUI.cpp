#include "game/outfit/Boy_Hair_showPlayersUI.h"

#include "engine/core/SceneAccess.h"
#include "game/rewards/Boy_BonusUnlockingData.h"

BonusUnlockingDataBase* Boy_Hair_showPlayersUI::FindFigure() const {
    return engine::FindObjectOfType<Boy_BonusUnlockingData>(true);
}

const std::vector<engine::Sprite>* Boy_Hair_showPlayersUI::HeaderIcons(bool) const { return nullptr; }
