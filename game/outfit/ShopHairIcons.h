#pragma once
#include <vector>

#include "engine/ui/Sprite.h"

class ShopManagerBase;

// The icon list of a shop's common or epic hair panel, or null when the level has no such
// panel: the header portrait and the hair gift show the same pictures as the shop.
const std::vector<engine::Sprite>* ShopHairIcons(const ShopManagerBase* shop, bool epicTier);
