#pragma once
#include "game/outfit/AccessPreviewBase.h"

// The girl's accessories. Her shoe containers carry the bare feet's renderers themselves,
// switched off once shoes are worn.
class Access_showPlayersUI : public AccessPreviewBase {
public:
    engine::Ref<engine::GameObject> r_shoes;
    engine::Ref<engine::GameObject> l_shoes;

protected:
    const OutfitSide& side() const override { return OutfitSide::Girl(); }
    std::vector<OutfitChildren::Foot> Feet() const override {
        return OutfitChildren::FeetOwningRenderers({r_shoes.get(), l_shoes.get()});
    }
};
