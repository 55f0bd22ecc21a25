#pragma once
#include "game/outfit/AccessPreviewBase.h"

// The boy's accessories; his shoe containers switch no renderer off.
class Boy_Access_showPlayersUI : public AccessPreviewBase {
public:
    engine::Ref<engine::GameObject> shoesParent_Left;
    engine::Ref<engine::GameObject> shoesParent_Right;

protected:
    const OutfitSide& side() const override { return OutfitSide::Boy(); }
    std::vector<OutfitChildren::Foot> Feet() const override {
        return OutfitChildren::FeetWithoutRenderers({shoesParent_Left.get(), shoesParent_Right.get()});
    }
};
