#pragma once
#include "game/shop/PanelConfig.h"
#include "game/shop/ShopSide.h"

// The configuration of every shop panel, for either character.
namespace ShopPanelConfigs {

const PanelConfig& DressCommon(bool boy);
const PanelConfig& DressRare(bool boy);
const PanelConfig& DressEpic(bool boy);
const PanelConfig& HairCommon(bool boy);
const PanelConfig& HairEpic(bool boy);
const PanelConfig& Shoes(bool boy);
const PanelConfig& Hats(bool boy);
const PanelConfig& Glasses(bool boy);

const BasicPanelConfig& HairRare(bool boy);
// The basic accessory panels share their keys between the characters.
const BasicPanelConfig& AccessCommon();
const BasicPanelConfig& AccessRare();
const BasicPanelConfig& AccessEpic();

}  // namespace ShopPanelConfigs
