#include "game/shop/ShopManager.h"

void ShopManager::Awake() {
    if (!instance) instance = this;
}

void ShopManager::ActiveShop() {}
