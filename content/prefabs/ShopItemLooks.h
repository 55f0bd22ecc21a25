#pragma once
#include <glm/glm.hpp>

#include "content/prefabs/ShopIcons.h"

// The colour of every shop item, per character, category tier and index: what its icon is
// drawn in. Tiers run from soft colours (common) to rich ones (epic).
namespace ShopItemLooks {

enum class Tier { Common, Rare, Epic };

glm::u8vec4 Color(ShopIcons::Item item, Tier tier, bool boy, int index);
// The item's icon.
engine::Sprite Icon(ShopIcons::Item item, Tier tier, bool boy, int index);

}  // namespace ShopItemLooks
