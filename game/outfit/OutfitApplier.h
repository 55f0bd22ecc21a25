#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/outfit/OutfitChildren.h"

// Puts a chosen dress, hair style, hat, pair of glasses or pair of shoes on one in-level model.
// The four appliers (girl and boy, runner and fighter) share this logic and differ only in how
// their feet are laid out. They read no stored keys: the shop preview calls them.
class OutfitApplier : public engine::Component {
public:
    engine::Ref<engine::GameObject> common;  // hair styles of the "common" tier
    engine::Ref<engine::GameObject> epic;    // hair styles of the "epic" tier
    engine::Ref<engine::GameObject> hatsParent;
    engine::Ref<engine::GameObject> glassesParent;
    engine::Ref<engine::SkinnedMesh> skinMesh;  // material slot 1 is the dress

    // Hair style `number` of the tier on, every hat off; any other type only hides the hair.
    void LoadCharacter_Hairs(const std::string& selectionType, int number);
    void DeactiveAll_Hairs();
    void DeactivatingHats_Hairs();
    // "common" shoes, "rare" a hat (which hides the hair), "epic" glasses.
    void LoadCharacter_accessories(const std::string& selectionType, int number);
    void DeactiveAll_accessories(const std::string& selectionType);
    void DeactivatingHairs_accessories();
    virtual void DressUpdate(const engine::RendererBase::MaterialList& selectedDress);

protected:
    virtual std::vector<OutfitChildren::Foot> Feet() const = 0;
};
