/*
 * Decides how each shop item looks: Color picks from a fixed palette by item, tier and character,
 * and Icon combines that colour with a shape number for ShopIcons to draw. Both depend only on
 * their arguments, so an item keeps the same look on every call.
 */
#include "content/prefabs/ShopItemLooks.h"

#include <array>

namespace ShopItemLooks {

namespace {

using Palette = std::array<glm::u8vec4, 6>;

// Hair is settled first and ignores `boy`: common and rare hair share one palette and epic has its
// own. For other items, a tier that is neither common nor rare ends at the epic palettes. The
// palettes are static, so the returned reference stays valid.
const Palette& PaletteOf(ShopIcons::Item item, Tier tier, bool boy) {
    static const Palette girlCommon{{{245, 140, 170, 255}, {140, 200, 240, 255}, {250, 215, 110, 255},
                                     {170, 225, 160, 255}, {250, 170, 120, 255}, {200, 170, 240, 255}}};
    static const Palette girlRare{{{225, 60, 120, 255}, {40, 150, 220, 255}, {240, 170, 30, 255},
                                   {60, 180, 110, 255}, {240, 100, 60, 255}, {150, 90, 220, 255}}};
    static const Palette girlEpic{{{180, 20, 90, 255}, {20, 80, 180, 255}, {230, 190, 40, 255},
                                   {20, 140, 130, 255}, {200, 40, 40, 255}, {110, 40, 170, 255}}};
    static const Palette boyCommon{{{120, 160, 220, 255}, {150, 200, 150, 255}, {230, 200, 120, 255},
                                    {170, 170, 180, 255}, {220, 150, 110, 255}, {140, 200, 210, 255}}};
    static const Palette boyRare{{{40, 90, 190, 255}, {50, 150, 80, 255}, {220, 150, 40, 255},
                                  {90, 90, 110, 255}, {200, 80, 50, 255}, {30, 160, 170, 255}}};
    static const Palette boyEpic{{{20, 40, 120, 255}, {20, 100, 50, 255}, {200, 160, 30, 255},
                                  {40, 40, 50, 255}, {160, 30, 30, 255}, {90, 30, 150, 255}}};
    static const Palette hair{{{70, 45, 30, 255}, {230, 190, 100, 255}, {160, 60, 30, 255},
                               {30, 30, 35, 255}, {200, 120, 60, 255}, {120, 80, 60, 255}}};
    static const Palette epicHair{{{240, 100, 170, 255}, {90, 170, 240, 255}, {170, 110, 240, 255},
                                   {240, 240, 250, 255}, {90, 210, 150, 255}, {250, 150, 60, 255}}};
    if (item == ShopIcons::Item::Hair) return tier == Tier::Epic ? epicHair : hair;
    if (tier == Tier::Common) return boy ? boyCommon : girlCommon;
    if (tier == Tier::Rare) return boy ? boyRare : girlRare;
    return boy ? boyEpic : girlEpic;
}

}  // namespace

// The index wraps around the six colours, so index 7 gets the colour of index 1.
glm::u8vec4 Color(ShopIcons::Item item, Tier tier, bool boy, int index) {
    const Palette& palette = PaletteOf(item, tier, boy);
    return palette[static_cast<std::size_t>(index) % palette.size()];
}

// The variant is twice the tier's value, plus one for the boy. With a tier value of 1, the boy's
// item 2 gets variant 3 and so shape 5, while the girl's gets shape 4. This also separates their
// hair, whose colours are the same for both.
engine::Sprite Icon(ShopIcons::Item item, Tier tier, bool boy, int index) {
    // Each tier draws its own run of shapes, so a rare dress differs from a common one in more
    // than its colour.
    const int variant = static_cast<int>(tier) * 2 + (boy ? 1 : 0);
    return ShopIcons::ItemIcon(item, index, variant, Color(item, tier, boy, index));
}

}  // namespace ShopItemLooks
