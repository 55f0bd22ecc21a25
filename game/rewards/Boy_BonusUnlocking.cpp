/*
 * Supplies the boy's values to the shared gift logic: his rare prefix, which IsRareTier compares
 * with dresscategory, and his figure and dress preview, found even while hidden.
 */
#include "game/rewards/Boy_BonusUnlocking.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/Boy_BonusUnlockingData.h"
#include "game/outfit/Boy_Dress_showPlayersUI.h"

const BonusUnlockingBase::Keys& Boy_BonusUnlocking::keys() const {
    static const Keys boyKeys{"Boy_Dress_RareUnLocked", "Boy_dressUnlock", "Boy"};
    return boyKeys;
}

BonusUnlockingDataBase* Boy_BonusUnlocking::FindFigure() const {
    return engine::FindObjectOfType<Boy_BonusUnlockingData>(true);
}

DressPreviewBase* Boy_BonusUnlocking::FindDressPreview() const {
    return engine::FindObjectOfType<Boy_Dress_showPlayersUI>(true);
}
