#pragma once
#include "content/prefabs/screens/InterfaceSections.h"

// The cosmetics shop screen: for each character a half with three categories of three tier
// panels each, a banner of category tabs, the character switch and the close button; the shop
// managers on an always-active holder; the start screen's SHOP button wired to open it.
void BuildShopSection(InterfaceContext& context);
