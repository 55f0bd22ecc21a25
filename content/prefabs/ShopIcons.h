#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

// The shop's pictures: item icons that show the item itself in its colours, and the marks of
// the slots and buttons. The same arguments always give the same, shared picture.
namespace ShopIcons {

enum class Item { Dress, Hair, Hat, Glasses, Shoes };

// Item `style` (its index in its tier; tiers draw their styles apart through `variant`).
engine::Sprite ItemIcon(Item item, int style, int variant, glm::u8vec4 color);
engine::Sprite Lock();
engine::Sprite Video();
engine::Sprite Coin();
// A hollow square: the selection and flash border.
engine::Sprite Frame();
// A rounded button face in `color`.
engine::Sprite ButtonFace(const char* name, glm::u8vec4 color);

}  // namespace ShopIcons
