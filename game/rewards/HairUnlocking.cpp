/*
 * Binds the shared hair gift to the girl's preview and her shop's epic hair panel, null without a
 * shop. The target and unlock keys must match those in HairGiftFill, which stores the target.
 */
#include "game/rewards/HairUnlocking.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/Hair_showPlayersUI.h"
#include "game/shop/ShopManager.h"
#include "game/shop/VideoTierPanel.h"

const HairUnlockingBase::Keys& HairUnlocking::keys() const {
    static const Keys keys{"randomUnlockedHair", "Hair_EpicUnLocked", "Girl_hairUnlock", "Girl"};
    return keys;
}

HairPreviewBase* HairUnlocking::FindHairPreview() const { return engine::FindObjectOfType<Hair_showPlayersUI>(true); }

ShopPanel* HairUnlocking::EpicHairPanel() const {
    ShopManager* shop = ShopManager::instance.get();
    return shop ? shop->hair_EpicShopePanel.get() : nullptr;
}
