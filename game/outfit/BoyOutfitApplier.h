#pragma once
#include "game/outfit/OutfitApplier.h"

// The boy models' shoe layout: a container per foot and no bare-foot renderer to switch off.
class BoyOutfitApplier : public OutfitApplier {
public:
    engine::Ref<engine::GameObject> shoesParent_Left;
    engine::Ref<engine::GameObject> shoesParent_Right;

protected:
    std::vector<OutfitChildren::Foot> Feet() const override {
        return OutfitChildren::FeetWithoutRenderers({shoesParent_Left.get(), shoesParent_Right.get()});
    }
};
