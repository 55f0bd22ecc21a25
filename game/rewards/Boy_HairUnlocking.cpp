/*
 * Binds the shared hair gift to the boy's preview and his shop's epic hair panel, null without a
 * shop. The target and unlock keys must match those in Boy_HairGiftFill, which stores the target a
 * claim reads.
 */
#include "game/rewards/Boy_HairUnlocking.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/Boy_Hair_showPlayersUI.h"
#include "game/shop/Boy_ShopManager.h"
#include "game/shop/VideoTierPanel.h"

const HairUnlockingBase::Keys& Boy_HairUnlocking::keys() const {
    static const Keys keys{"Boy_randomUnlockedHair", "Boy_Hair_EpicUnLocked", "Boy_hairUnlock", "Boy"};
    return keys;
}

HairPreviewBase* Boy_HairUnlocking::FindHairPreview() const {
    return engine::FindObjectOfType<Boy_Hair_showPlayersUI>(true);
}

ShopPanel* Boy_HairUnlocking::EpicHairPanel() const {
    Boy_ShopManager* shop = Boy_ShopManager::instance.get();
    return shop ? shop->hair_EpicShopePanel.get() : nullptr;
}
