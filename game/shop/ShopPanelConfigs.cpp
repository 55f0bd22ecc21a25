/*
 * Builds the settings of the shop panels: stored keys, prices, video locations, analytics names
 * and behaviour flags. Small helpers each fill one group of fields on a copy and hand it on, so a
 * Make function reads as a chain from Base to Analytics. ForSide builds a girl's and a boy's
 * version of a table and keeps both, and the public functions return references to these lasting
 * objects. The key strings name saved values, so changing their spelling would lose what players
 * have stored.
 */
#include "game/shop/ShopPanelConfigs.h"

#include <array>

namespace {

// Fills the fields that do not depend on a stored key. Fields that no helper or Make function sets
// keep the defaults of the struct.
PanelConfig Base(const ShopSide& side, OutfitCategory outfit, const char* selectionType) {
    PanelConfig c;
    c.boy = side.boy;
    c.outfit = outfit;
    c.selectionType = selectionType;
    c.genderType = side.genderType;
    return c;
}

// Prefixes the cleared keys as well as the panel's own, so a choice for one character leaves the
// other's alone: "hairSelected_" stays as it is for the girl and becomes "Boy_hairSelected_" for
// the boy.
PanelConfig Selection(PanelConfig c, const ShopSide& side, const char* key, int byDefault,
                      std::initializer_list<const char*> cleared) {
    c.selectionKey = side.Key(key);
    c.selectionDefault = byDefault;
    for (const char* other : cleared) c.clearedSelectionKeys.push_back(side.Key(other));
    return c;
}

// The key is a stem to which ShopPanel appends the slot index, so slot 2 of the girl's common
// dresses is stored under "Dress_CommonUnLocked2".
PanelConfig Unlocks(PanelConfig c, const ShopSide& side, const char* key, int byDefault) {
    c.unlockKey = side.Key(key);
    c.unlockDefault = byDefault;
    return c;
}

// The offset is added to the slot index when an unlock is logged. With six slots, offsets 1, 7 and
// 13 give the numbers 1 to 6, 7 to 12 and 13 to 18, so tiers of one category do not overlap. More
// slots in a tier would break that.
PanelConfig Analytics(PanelConfig c, const char* itemType, const char* sub, int offset) {
    c.itemType = itemType;
    c.sub = sub;
    c.indexOffset = offset;
    return c;
}

// Both defaults are 0, so with an empty store the first dress is already owned and selected. The
// other dress tiers default to -1, which leaves one selection in the category.
PanelConfig MakeDressCommon(const ShopSide& s) {
    PanelConfig c = Base(s, OutfitCategory::Dress, "common");
    c = Unlocks(c, s, "Dress_CommonUnLocked", 0);
    c = Selection(c, s, "SelecetedDressCommon_", 0, {"SelecetedDressRare_", "SelecetedDressEpic_"});
    c.priceKey = s.Key("commonDressCost");
    c.priceDefault = 300;
    c.location = s.Location("Dress_HotShop_UnlockRandom");
    c.videoUnlockSaysRv = true;
    return Analytics(c, "dress", "hot", 1);
}

// Besides the coin price this tier has a second stored amount for videos, with its own key and a
// default of 200.
PanelConfig MakeDressRare(const ShopSide& s) {
    PanelConfig c = Base(s, OutfitCategory::Dress, "rare");
    c = Unlocks(c, s, "Dress_RareUnLocked", -1);
    c = Selection(c, s, "SelecetedDressRare_", -1, {"SelecetedDressCommon_", "SelecetedDressEpic_"});
    c.priceKey = s.Key("rareDressCost");
    c.priceDefault = 500;
    c.videoPriceKey = s.Key("videoPrice");
    c.videoPriceDefault = 200;
    c.location = s.Location("Dress_TrendyShop_UnlockRandom");
    return Analytics(c, "dress", "trendy", 7);
}

// Video tiers have a counter key in place of a price. VideoTierPanel appends the slot index to it,
// so the girl's slot 3 counts under "DressEpicIncreament3".
PanelConfig MakeDressEpic(const ShopSide& s) {
    PanelConfig c = Base(s, OutfitCategory::Dress, "epic");
    c = Unlocks(c, s, "Dress_EpicUnLocked", -1);
    c = Selection(c, s, "SelecetedDressEpic_", -1, {"SelecetedDressCommon_", "SelecetedDressRare_"});
    c.counterKey = s.Key("DressEpicIncreament");
    c.location = s.Location("Dress_StarShop_");
    return Analytics(c, "dress", "star", 13);
}

// Clears the epic hair selection alone, because the rare hair panel uses a BasicPanelConfig, which
// is given no selection key here.
PanelConfig MakeHairCommon(const ShopSide& s) {
    PanelConfig c = Base(s, OutfitCategory::Hair, "common");
    c = Unlocks(c, s, "hair_CommonUnLocked", 0);
    c = Selection(c, s, "hairSelected_", 0, {"hairEpicSelected_"});
    c.priceKey = s.Key("commonHairCost");
    c.priceDefault = 300;
    c.location = s.Location("Hair_HotShop_UnlockRandom");
    c.videoUnlockSaysRv = true;
    return Analytics(c, "hair", "hot", 1);
}

// Keeps offset 13, as the epic dresses do, although hair has no tier logged from 7.
PanelConfig MakeHairEpic(const ShopSide& s) {
    PanelConfig c = Base(s, OutfitCategory::Hair, "epic");
    c = Unlocks(c, s, "Hair_EpicUnLocked", -1);
    c = Selection(c, s, "hairEpicSelected_", -1, {"hairSelected_"});
    c.counterKey = s.Key("hairEpicIncreament");
    c.location = s.Location("Hair_StarShop_");
    c.giftTargetKey = s.Key("randomUnlockedHair");
    return Analytics(c, "hair", "star", 13);
}

// Shoes, hats and glasses: one kind per tier, each unlocked by its own videos.
PanelConfig MakeAccessory(const ShopSide& s, OutfitCategory outfit, const char* selectionType, const char* kind,
                          const char* selectionKey, const char* counterKey, const char* sub, int offset) {
    PanelConfig c = Base(s, outfit, selectionType);
    // The kind is joined into the key, so shoes use "Access_Shoes" plus the slot index. The
    // temporary string lives until the end of the statement, long enough for Unlocks to copy it.
    c = Unlocks(c, s, (std::string("Access_") + kind).c_str(), -1);
    // The empty list leaves the other kinds' selections stored, so shoes, a hat and glasses can be
    // selected together.
    c = Selection(c, s, selectionKey, -1, {});
    c.counterKey = s.Key(counterKey);
    c.location = s.Location(std::string("Accessories_") + kind + "Shop_");
    c.accessoryBorders = true;
    return Analytics(c, "Accessories", sub, offset);
}

// Starts from the common accessory settings and adds the take-off gesture, with a separate key for
// the taken-off state.
PanelConfig MakeGlasses(const ShopSide& s) {
    PanelConfig c = MakeAccessory(s, OutfitCategory::Glasses, "epic", "Glasses", "hairGlassesSelected_",
                                  "GlassessEpicIncreament", "glasses", 13);
    c.takeOffGesture = true;
    c.takenOffKey = s.Key("Access_selectionType_Glasses");
    return c;
}

PanelConfig MakeShoes(const ShopSide& s) {
    return MakeAccessory(s, OutfitCategory::Shoes, "common", "Shoes", "hairShoesSelected_", "SheosEpicIncreament",
                         "shoes", 1);
}

PanelConfig MakeHats(const ShopSide& s) {
    return MakeAccessory(s, OutfitCategory::Hats, "rare", "Hats", "hairHatsSelected_", "HatsEpicIncreament", "hats", 7);
}

// One table per character, built once.
template <typename Config, Config (*Make)(const ShopSide&)>
const Config& ForSide(bool boy) {
    // Both characters' tables are built on the first call, whichever side is asked for. Each Make
    // function is its own template instance with its own static pair, so the returned reference
    // stays valid for panels that hold on to it.
    static const std::array<Config, 2> both{Make(ShopSide::Girl()), Make(ShopSide::Boy())};
    return both[boy ? 1 : 0];
}

// Uses the simpler config type with fixed amounts, 500 coins as the price and 200 for a video, and
// no stored price key. The unlock key is still kept per character.
BasicPanelConfig MakeHairRare(const ShopSide& s) {
    BasicPanelConfig c;
    c.boy = s.boy;
    c.outfit = OutfitCategory::Hair;
    c.selectionType = "rare";
    c.unlockKey = s.Key("Hair_RareUnLocked");
    c.price = 500;
    c.videoCoins = 200;
    c.spendsLiveCoins = true;
    c.lockCover = true;  // its slots are built like the coin tiers', so owned ones look the same
    return c;
}

// Takes no side, so its key has no prefix and an item unlocked for one character is unlocked for
// the other. The default of 0 matches that of the common dress and hair tiers.
BasicPanelConfig MakeAccessCommon() {
    BasicPanelConfig c;
    c.unlockKey = "Access_CommonUnLocked";
    c.unlockDefault = 0;
    c.price = 250;
    return c;
}

BasicPanelConfig MakeAccessRare() {
    BasicPanelConfig c;
    c.unlockKey = "Access_RareUnLocked";
    c.price = 500;
    c.videoCoins = 200;
    c.closesShopOnDoublePress = true;
    return c;
}

BasicPanelConfig MakeAccessEpic() {
    BasicPanelConfig c;
    c.unlockKey = "Access_EpicUnLocked";
    c.lockOverlay = true;
    c.closesShopOnDoublePress = true;
    c.countsVideosAtOnce = true;
    return c;
}

}  // namespace

namespace ShopPanelConfigs {

const PanelConfig& DressCommon(bool boy) { return ForSide<PanelConfig, MakeDressCommon>(boy); }
const PanelConfig& DressRare(bool boy) { return ForSide<PanelConfig, MakeDressRare>(boy); }
const PanelConfig& DressEpic(bool boy) { return ForSide<PanelConfig, MakeDressEpic>(boy); }
const PanelConfig& HairCommon(bool boy) { return ForSide<PanelConfig, MakeHairCommon>(boy); }
const PanelConfig& HairEpic(bool boy) { return ForSide<PanelConfig, MakeHairEpic>(boy); }
const PanelConfig& Shoes(bool boy) { return ForSide<PanelConfig, MakeShoes>(boy); }
const PanelConfig& Hats(bool boy) { return ForSide<PanelConfig, MakeHats>(boy); }
const PanelConfig& Glasses(bool boy) { return ForSide<PanelConfig, MakeGlasses>(boy); }
const BasicPanelConfig& HairRare(bool boy) { return ForSide<BasicPanelConfig, MakeHairRare>(boy); }

// Kept in a static so that the returned reference outlives the call; the same holds for the two
// functions below.
const BasicPanelConfig& AccessCommon() {
    static const BasicPanelConfig c = MakeAccessCommon();
    return c;
}
const BasicPanelConfig& AccessRare() {
    static const BasicPanelConfig c = MakeAccessRare();
    return c;
}
const BasicPanelConfig& AccessEpic() {
    static const BasicPanelConfig c = MakeAccessEpic();
    return c;
}

}  // namespace ShopPanelConfigs
