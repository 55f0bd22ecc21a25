#pragma once
#include <vector>

#include "game/outfit/DressPreviewBase.h"

// The boy's dress, worn by his one preview model.
class Boy_Dress_showPlayersUI : public DressPreviewBase {
public:
    engine::Ref<engine::SkinnedMesh> skinmesh;

protected:
    const OutfitSide& side() const override { return OutfitSide::Boy(); }
    std::vector<engine::SkinnedMesh*> PreviewModels() const override {
        if (!skinmesh) return {};
        return {skinmesh.get()};
    }
};
