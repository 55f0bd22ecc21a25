#pragma once
#include <functional>
#include <string>

#include "game/shop/PanelConfig.h"

// How a panel reaches the outfit preview of its character: the calls are looked up once, at the
// panel's scene start, and do nothing when the scene holds no preview.
struct OutfitLink {
    // The preview's SelectedCharacter for the category: stores the item as worn and shows it.
    std::function<void(const std::string& selectionType, int index)> select;
    // Glasses only: hide every pair on the preview, then take them off the level's characters.
    std::function<void()> takeOffGlasses;
};

namespace ShopOutfitLinks {

OutfitLink Find(OutfitCategory category, bool boy);
// The hair gift meter's "pick a new target" of the character; empty when the scene has none.
std::function<void()> FindGiftNewTarget(bool boy);

}  // namespace ShopOutfitLinks
