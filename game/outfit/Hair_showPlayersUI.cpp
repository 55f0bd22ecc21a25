#include "game/outfit/Hair_showPlayersUI.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/ShopHairIcons.h"
#include "game/shop/ShopManager.h"
#include "game/rewards/BonusUnlockingData.h"

BonusUnlockingDataBase* Hair_showPlayersUI::FindFigure() const {
    return engine::FindObjectOfType<BonusUnlockingData>(true);
}

const std::vector<engine::Sprite>* Hair_showPlayersUI::HeaderIcons(bool epicTier) const {
    return ShopHairIcons(ShopManager::instance.get(), epicTier);
}
