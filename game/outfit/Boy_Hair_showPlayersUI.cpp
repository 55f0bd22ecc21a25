#include "game/outfit/Boy_Hair_showPlayersUI.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/ShopHairIcons.h"
#include "game/shop/Boy_ShopManager.h"
#include "game/rewards/Boy_BonusUnlockingData.h"

BonusUnlockingDataBase* Boy_Hair_showPlayersUI::FindFigure() const {
    return engine::FindObjectOfType<Boy_BonusUnlockingData>(true);
}

const std::vector<engine::Sprite>* Boy_Hair_showPlayersUI::HeaderIcons(bool epicTier) const {
    return ShopHairIcons(Boy_ShopManager::instance.get(), epicTier);
}
