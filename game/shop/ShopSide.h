#pragma once
#include <string>

// What tells the girl's shop from the boy's: the prefix of every stored key, the prefix of the
// rewarded-video locations and the "GenderType" of the unlock analytics.
struct ShopSide {
    bool boy = false;
    std::string keyPrefix;       // "" or "Boy_"
    std::string locationPrefix;  // "Girl_" or "Boy_"
    std::string genderType;      // "Girl" or "Boy"

    std::string Key(const std::string& key) const { return keyPrefix + key; }
    std::string Location(const std::string& location) const { return locationPrefix + location; }

    static const ShopSide& Girl() {
        static const ShopSide girl{false, "", "Girl_", "Girl"};
        return girl;
    }
    static const ShopSide& Boy() {
        static const ShopSide boySide{true, "Boy_", "Boy_", "Boy"};
        return boySide;
    }
    static const ShopSide& Of(bool isBoy) { return isBoy ? Boy() : Girl(); }
};
