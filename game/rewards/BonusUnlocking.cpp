/*
 * Supplies the girl's unlock prefix, video location and gender name to the shared gift logic, and
 * finds her figure and dress preview even while they are hidden.
 */
#include "game/rewards/BonusUnlocking.h"

#include "engine/core/SceneAccess.h"
#include "game/outfit/BonusUnlockingData.h"
#include "game/outfit/Dress_showPlayersUI.h"

const BonusUnlockingBase::Keys& BonusUnlocking::keys() const {
    static const Keys girlKeys{"Dress_RareUnLocked", "Girl_dressUnlock", "Girl"};
    return girlKeys;
}

BonusUnlockingDataBase* BonusUnlocking::FindFigure() const {
    return engine::FindObjectOfType<BonusUnlockingData>(true);
}

DressPreviewBase* BonusUnlocking::FindDressPreview() const {
    return engine::FindObjectOfType<Dress_showPlayersUI>(true);
}
