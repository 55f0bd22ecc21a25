#pragma once
#include <glm/glm.hpp>

#include "content/models/OutfitCatalog.h"
#include "engine/ui/Sprite.h"

// The shop's pictures: item icons that show the item itself in its colours, and the marks of
// the slots and buttons. The same arguments always give the same, shared picture.
namespace ShopIcons {

enum class Item { Dress, Hair, Hat, Glasses, Shoes };

// The item as its catalog entry describes it, so the icon matches what the character wears.
// A dress as the girl wears it, or as `shorts` (the boy's body wears his "dress" cloth so).
engine::Sprite Dress(const OutfitCatalog::DressLook& look, bool shorts);
engine::Sprite Hair(const OutfitCatalog::HairLook& look);
engine::Sprite Hat(const OutfitCatalog::HatLook& look);
engine::Sprite Glasses(const OutfitCatalog::GlassesLook& look);
engine::Sprite Shoes(const OutfitCatalog::ShoeLook& look);
engine::Sprite Lock();
engine::Sprite Video();
engine::Sprite Coin();
// A hollow square: the selection and flash border.
engine::Sprite Frame();
// A rounded button face in `color`.
engine::Sprite ButtonFace(const char* name, glm::u8vec4 color);

}  // namespace ShopIcons
