/*
 * Binds the shared hair preview to the boy's side and declares his figure and icon lookups.
 */
#pragma once
#include "game/outfit/HairPreviewBase.h"

// The boy's hair style.
class Boy_Hair_showPlayersUI : public HairPreviewBase {
protected:
    const OutfitSide& side() const override { return OutfitSide::Boy(); }
    BonusUnlockingDataBase* FindFigure() const override;
    const std::vector<engine::Sprite>* HeaderIcons(bool epicTier) const override;
};
