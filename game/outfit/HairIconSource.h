#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/shell/InstanceAs.h"

// Where a hair preview takes the header portrait of a hair style: the icon list of the shop's
// common or epic hair panel (null when the level has no such panel), so the header and the hair
// gift show the same pictures as the shop. The girl's and the boy's shop managers (game/shop)
// are the sources; the outfits know only this.
class HairIconSource {
public:
    virtual const std::vector<engine::Sprite>* HairIcons(bool epicTier) const = 0;

protected:
    ~HairIconSource() = default;
};

// The level's shop manager of one character (ShopManager or Boy_ShopManager), kept here so the
// previews beneath the shop reach it as a HairIconSource; the managers take `instance` from it.
template <typename Manager>
class ShopManagerSlot {
public:
    static inline engine::Ref<Manager> instance;

    // `instance` as an icon source; null when the level has no such manager.
    static const HairIconSource* Icons() { return InstanceAs<const HairIconSource>(instance); }
};
