#include "content/prefabs/shop/ShopItemLooks.h"

namespace ShopItemLooks {

engine::Sprite Icon(ShopIcons::Item item, Tier tier, bool boy, int index) {
    using OutfitCatalog::GenderCatalog;
    const GenderCatalog& looks = OutfitCatalog::Of(boy ? CharacterKind::Boy : CharacterKind::Girl);
    const auto i = static_cast<std::size_t>(index) % OutfitCatalog::itemsPerTier;
    switch (item) {
        case ShopIcons::Item::Dress:
            return ShopIcons::Dress(looks.dresses[static_cast<std::size_t>(tier)][i], boy);
        case ShopIcons::Item::Hair: {
            if (tier == Tier::Epic) return ShopIcons::Hair(looks.hairEpic[i]);
            if (tier == Tier::Common) return ShopIcons::Hair(looks.hairCommon[i]);
            // The rare styles have no model of their own (a rare selection shows no hair); their
            // pictures borrow the other character's common cuts.
            return ShopIcons::Hair(OutfitCatalog::Of(boy ? CharacterKind::Girl : CharacterKind::Boy).hairCommon[i]);
        }
        case ShopIcons::Item::Hat:
            return ShopIcons::Hat(looks.hats[i]);
        case ShopIcons::Item::Glasses:
            return ShopIcons::Glasses(looks.glasses[i]);
        case ShopIcons::Item::Shoes:
            return ShopIcons::Shoes(looks.shoes[i]);
    }
    return {};
}

}  // namespace ShopItemLooks
