/*
 * Picks one hair panel of the shop and hands out its icon list without copying it, so the pointer
 * is good only while that panel lives.
 */
#include "game/outfit/ShopHairIcons.h"

#include "game/shop/CoinTierPanel.h"
#include "game/shop/ShopManagerBase.h"
#include "game/shop/VideoTierPanel.h"

const std::vector<engine::Sprite>* ShopHairIcons(const ShopManagerBase* shop, bool epicTier) {
    if (!shop) return nullptr;
    // The casts give both branches one pointer type.
    const ShopPanel* panel = epicTier ? static_cast<const ShopPanel*>(shop->hair_EpicShopePanel.get())
                                      : static_cast<const ShopPanel*>(shop->hair_CommonShopePanel.get());
    return panel ? &panel->ImageIcons : nullptr;
}
