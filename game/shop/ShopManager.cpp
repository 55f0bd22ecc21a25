#include "game/shop/ShopManager.h"

void ShopManager::Awake() {
    if (!instance) instance = this;
}

// Filled by the shop manager work.
void ShopManager::ActiveShop() {}
