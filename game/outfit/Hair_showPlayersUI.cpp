/*
 * Looks up the girl's gift figure in the scene and her hair icons in the shop manager's slot for
 * the shared hair preview.
 */
#include "game/outfit/Hair_showPlayersUI.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/outfit/HairIconSource.h"

class ShopManager;

BonusUnlockingDataBase* Hair_showPlayersUI::FindFigure() const {
    return engine::FindObjectOfType<BonusUnlockingData>(true);
}

const std::vector<engine::Sprite>* Hair_showPlayersUI::HeaderIcons(bool epicTier) const {
    const HairIconSource* shop = ShopManagerSlot<ShopManager>::Icons();
    // A null list makes ShowHeader keep the present portrait.
    return shop ? shop->HairIcons(epicTier) : nullptr;
}
