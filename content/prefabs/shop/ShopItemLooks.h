#pragma once
#include "content/prefabs/shop/ShopIcons.h"

// The icon of every shop item, drawn from the outfit catalog entry of that character,
// category tier and index: what the icon shows is what the character then wears.
namespace ShopItemLooks {

enum class Tier { Common, Rare, Epic };

engine::Sprite Icon(ShopIcons::Item item, Tier tier, bool boy, int index);

}  // namespace ShopItemLooks
