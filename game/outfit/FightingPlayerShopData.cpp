/*
 * Builds the girl fighter's feet from at most the first two children of `sheosParent`, anew on
 * each call.
 */
#include "game/outfit/FightingPlayerShopData.h"

std::vector<OutfitChildren::Foot> FightingPlayerShopData::Feet() const {
    std::vector<OutfitChildren::Foot> feet;
    engine::GameObject* parent = sheosParent.get();
    if (!parent) return feet;
    for (std::size_t k = 0; k < 2 && k < parent->childCount(); ++k) {
        engine::GameObject* foot = parent->child(k);
        // A foot with no children gets a null shoe container, which HasItem accepts and Show
        // ignores.
        feet.push_back({foot->childCount() > 0 ? foot->child(0) : nullptr, foot->GetComponent<engine::RendererBase>()});
    }
    return feet;
}
