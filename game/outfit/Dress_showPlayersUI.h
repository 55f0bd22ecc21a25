/*
 * Gives the shared dress code the girl's side and a fresh list of her preview models on each call.
 */
#pragma once
#include <vector>

#include "game/outfit/DressPreviewBase.h"

// The girl's dress: every preview model in `allCharacters` wears it.
class Dress_showPlayersUI : public DressPreviewBase {
public:
    std::vector<engine::Ref<engine::SkinnedMesh>> allCharacters;

protected:
    const OutfitSide& side() const override { return OutfitSide::Girl(); }
    std::vector<engine::SkinnedMesh*> PreviewModels() const override {
        std::vector<engine::SkinnedMesh*> models;
        // Empty entries are left out because LoadCharacter uses each pointer unchecked.
        for (const auto& model : allCharacters)
            if (model) models.push_back(model.get());
        return models;
    }
};
