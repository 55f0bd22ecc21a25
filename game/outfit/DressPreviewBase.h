#pragma once
#include <string>
#include <vector>

#include "engine/graphics/RendererBase.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/outfit/OutfitPreview.h"

// Keeps one character's dress: stores the chosen tier and index, puts the dress material into
// slot 1 of the preview models and hands their material list to the runner and the fighter.
class DressPreviewBase : public OutfitPreview {
public:
    // Dress materials of each tier, one per item index.
    engine::RendererBase::MaterialList _common;
    engine::RendererBase::MaterialList _rare;
    engine::RendererBase::MaterialList _epic;

    void Start() override;
    void SelectedCharacter(const std::string& selectionType, int selected);
    void LoadCharacter(const std::string& selectionType, int number);

protected:
    virtual std::vector<engine::SkinnedMesh*> PreviewModels() const = 0;

private:
    const engine::RendererBase::MaterialList* Tier(const std::string& selectionType) const;
};
