/*
 * Looks up the boy's gift figure in the scene and his hair icons through the shop manager's slot,
 * for the shared hair preview to use.
 */
#include "game/outfit/Boy_Hair_showPlayersUI.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/Boy_BonusUnlockingData.h"
#include "game/outfit/HairIconSource.h"

class Boy_ShopManager;

BonusUnlockingDataBase* Boy_Hair_showPlayersUI::FindFigure() const {
    return engine::FindObjectOfType<Boy_BonusUnlockingData>(true);
}

const std::vector<engine::Sprite>* Boy_Hair_showPlayersUI::HeaderIcons(bool epicTier) const {
    const HairIconSource* shop = ShopManagerSlot<Boy_ShopManager>::Icons();
    return shop ? shop->HairIcons(epicTier) : nullptr;
}
