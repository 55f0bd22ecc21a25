/*
 * Declares a separate class for each shop panel of either character, so that every panel has a
 * type of its own although the behaviour comes from three shared base classes. The macro writes a
 * class whose constructor only passes a configuration to its base, and it is undefined at the end
 * so that it does not leak into the files including this header. Panels for the two characters
 * differ only in the flag given to the configuration function: false for the girl, true for the
 * boy.
 */
#pragma once
#include "game/shop/BasicShopePanel.h"
#include "game/shop/CoinTierPanel.h"
#include "game/shop/ShopPanelConfigs.h"
#include "game/shop/VideoTierPanel.h"

// Every named shop panel: the girl's and the boy's of each category and tier, each one of the
// three panel kinds with its own keys, locations and analytics values.
#define SHOP_PANEL(Name, Kind, Config) \
    class Name : public Kind {         \
    public:                            \
        Name() : Kind(Config) {}       \
    };

// This line becomes a class Dress_CommonShopePanel, derived from CoinTierPanel, whose constructor
// passes on DressCommon(false). The configuration call runs each time a panel is constructed, but
// the table behind it is built only the first time. The panel kind must accept the type the
// function returns: BasicPanelConfig for the basic panels, PanelConfig for the others.
SHOP_PANEL(Dress_CommonShopePanel, CoinTierPanel, ShopPanelConfigs::DressCommon(false))
SHOP_PANEL(Dress_RareShopePanel, CoinTierPanel, ShopPanelConfigs::DressRare(false))
SHOP_PANEL(Dress_EpicShopePanel, VideoTierPanel, ShopPanelConfigs::DressEpic(false))
SHOP_PANEL(Hair_CommonShopePanel, CoinTierPanel, ShopPanelConfigs::HairCommon(false))
SHOP_PANEL(Hair_EpicShopePanel, VideoTierPanel, ShopPanelConfigs::HairEpic(false))
SHOP_PANEL(Hair_RareShopePanel, BasicShopePanel, ShopPanelConfigs::HairRare(false))
SHOP_PANEL(Access_Shoes, VideoTierPanel, ShopPanelConfigs::Shoes(false))
SHOP_PANEL(Access_Hats, VideoTierPanel, ShopPanelConfigs::Hats(false))
SHOP_PANEL(Access_Glasses, VideoTierPanel, ShopPanelConfigs::Glasses(false))
SHOP_PANEL(Access_CommonShopePanel, BasicShopePanel, ShopPanelConfigs::AccessCommon())
SHOP_PANEL(Access_RareShopePanel, BasicShopePanel, ShopPanelConfigs::AccessRare())
SHOP_PANEL(Access_EpicShopePanel, BasicShopePanel, ShopPanelConfigs::AccessEpic())

SHOP_PANEL(Boy_Dress_CommonShopePanel, CoinTierPanel, ShopPanelConfigs::DressCommon(true))
SHOP_PANEL(Boy_Dress_RareShopePanel, CoinTierPanel, ShopPanelConfigs::DressRare(true))
SHOP_PANEL(Boy_Dress_EpicShopePanel, VideoTierPanel, ShopPanelConfigs::DressEpic(true))
SHOP_PANEL(Boy_Hair_CommonShopePanel, CoinTierPanel, ShopPanelConfigs::HairCommon(true))
SHOP_PANEL(Boy_Hair_EpicShopePanel, VideoTierPanel, ShopPanelConfigs::HairEpic(true))
SHOP_PANEL(Boy_Hair_RareShopePanel, BasicShopePanel, ShopPanelConfigs::HairRare(true))
SHOP_PANEL(Boy_Access_Shoes, VideoTierPanel, ShopPanelConfigs::Shoes(true))
SHOP_PANEL(Boy_Access_Hats, VideoTierPanel, ShopPanelConfigs::Hats(true))
SHOP_PANEL(Boy_Access_Glasses, VideoTierPanel, ShopPanelConfigs::Glasses(true))
// The basic accessory panels keep the girl's keys for both characters.
SHOP_PANEL(Boy_Access_CommonShopePanel, BasicShopePanel, ShopPanelConfigs::AccessCommon())
SHOP_PANEL(Boy_Access_RareShopePanel, BasicShopePanel, ShopPanelConfigs::AccessRare())
SHOP_PANEL(Boy_Access_EpicShopePanel, BasicShopePanel, ShopPanelConfigs::AccessEpic())

#undef SHOP_PANEL
