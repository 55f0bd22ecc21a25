#pragma once
#include <string>
#include <vector>

// Which outfit preview a panel dresses when an item is picked.
enum class OutfitCategory { None, Dress, Hair, Shoes, Hats, Glasses };

// Everything that tells one shop panel from another of its kind: stored keys with their
// defaults, video locations, analytics values and the few behaviours only some panels have.
// Keys already carry the character's "Boy_" prefix where the boy has one.
struct PanelConfig {
    bool boy = false;
    OutfitCategory outfit = OutfitCategory::None;
    std::string selectionType;  // passed to the preview: "common", "rare" or "epic"

    std::string unlockKey;  // the item index is appended; the value is the index once unlocked
    int unlockDefault = -1;
    std::string selectionKey;  // the selected slot, which draws the border; empty: none kept
    int selectionDefault = -1;
    std::vector<std::string> clearedSelectionKeys;  // the other tiers' selections, set to -1

    // Coin tiers: the price of a random unlock and, when the key is set, the coins a video pays.
    std::string priceKey;
    int priceDefault = 0;
    std::string videoPriceKey;
    int videoPriceDefault = 0;

    // Video tiers: watched-video counters (index appended).
    std::string counterKey;
    // Coin tiers: the random-unlock video; video tiers: the location before "<n>_Unlock".
    std::string location;

    // "skinUnlocked"; an empty item type sends nothing.
    std::string genderType;
    std::string itemType;
    std::string sub;
    int indexOffset = 0;
    bool videoUnlockSaysRv = false;  // the common tiers tell a video unlock ("Rv") from coins

    bool accessoryBorders = false;  // borders stay shown (white) once drawn; -1 changes nothing
    bool takeOffGesture = false;    // glasses: pressing the same pair twice takes it off
    std::string takenOffKey;        // where "nothing" is stored after a take-off
    std::string giftTargetKey;      // epic hair: the gift meter's target, renewed when bought here
};

// The basic panels: a fixed price, a coin balance of their own (or the live one) and no analytics.
struct BasicPanelConfig {
    bool boy = false;
    OutfitCategory outfit = OutfitCategory::None;
    std::string selectionType;  // empty: the preview is never called
    std::string unlockKey;
    int unlockDefault = -1;
    int price = 0;
    int videoCoins = 0;            // paid by the tier's video button; 0: no such payment
    bool spendsLiveCoins = false;  // the shared balance instead of a balance of its own
    bool lockOverlay = false;      // child 1 is a lock overlay (hidden on unlock), not a marker
    bool lockCover = false;        // child 0 is a coin tier's lock cover, hidden on unlock
    bool closesShopOnDoublePress = false;
    bool countsVideosAtOnce = false;  // the epic basic panel counts a press as a watched video
};
