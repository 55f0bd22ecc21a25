#pragma once
#include "game/outfit/OutfitApplier.h"

// Outfit applier of the girl fighter, on the fighter's own object. `sheosParent` holds one
// object per foot (child 0 right, child 1 left) with the bare foot's renderer; child 0 of each
// foot is its shoe container.
class FightingPlayerShopData : public OutfitApplier {
public:
    engine::Ref<engine::GameObject> sheosParent;

protected:
    std::vector<OutfitChildren::Foot> Feet() const override;
};
