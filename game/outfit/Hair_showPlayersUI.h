/*
 * Binds the shared hair preview to the girl's side and declares her figure and icon lookups.
 */
#pragma once
#include "game/outfit/HairPreviewBase.h"

// The girl's hair style.
class Hair_showPlayersUI : public HairPreviewBase {
protected:
    const OutfitSide& side() const override { return OutfitSide::Girl(); }
    BonusUnlockingDataBase* FindFigure() const override;
    const std::vector<engine::Sprite>* HeaderIcons(bool epicTier) const override;
};
