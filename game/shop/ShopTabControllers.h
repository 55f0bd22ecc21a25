/*
 * Defines one default-constructible class for each pairing of category and gender, because the
 * base constructor is protected and needs both arguments. The classes add no behaviour, and the
 * macro is undefined at the end so includers do not inherit it.
 */
#pragma once
#include "game/shop/ShopTabController.h"

// The six tab controllers: one per category and character.
#define SHOP_TABS(Name, Category, Boy)               \
    class Name : public ShopTabController {          \
    public:                                          \
        Name() : ShopTabController(Category, Boy) {} \
    };

SHOP_TABS(Dress_ShopManager, ShopTabController::Category::Dress, false)
SHOP_TABS(Hair_ShopManager, ShopTabController::Category::Hair, false)
SHOP_TABS(Access_ShopManager, ShopTabController::Category::Access, false)
SHOP_TABS(Boy_Dress_ShopManager, ShopTabController::Category::Dress, true)
SHOP_TABS(Boy_Hair_ShopManager, ShopTabController::Category::Hair, true)
SHOP_TABS(Boy_Access_ShopManager, ShopTabController::Category::Access, true)

#undef SHOP_TABS
