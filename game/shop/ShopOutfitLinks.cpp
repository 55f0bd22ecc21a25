#include "game/shop/ShopOutfitLinks.h"

// The outfit previews and the hair gift meter are looked up here, so the panels stay free of
// their types.
namespace ShopOutfitLinks {

OutfitLink Find(OutfitCategory /*category*/, bool /*boy*/) { return {}; }

std::function<void()> FindGiftNewTarget(bool /*boy*/) { return {}; }

}  // namespace ShopOutfitLinks
