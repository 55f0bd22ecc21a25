#pragma once
#include <string>
#include <string_view>

// The selection types the outfit code passes around, spelled as stored.
namespace OutfitType {
inline constexpr const char* common = "common";
inline constexpr const char* rare = "rare";
inline constexpr const char* epic = "epic";
inline constexpr const char* nothing = "nothing";
// Markers: the hair type while a hat is worn, the hat type while a hair style is worn.
inline constexpr const char* hatsAreUsing = "hatsAreUsing";
inline constexpr const char* hairsAreUsing = "hairsAreUsing";
}  // namespace OutfitType

// Which character an outfit component serves. The boy's keys are the girl's with "Boy_" in front.
struct OutfitSide {
    bool boy = false;

    std::string Key(std::string_view girlKey) const {
        return boy ? "Boy_" + std::string(girlKey) : std::string(girlKey);
    }
    static const OutfitSide& Girl() {
        static const OutfitSide side{false};
        return side;
    }
    static const OutfitSide& Boy() {
        static const OutfitSide side{true};
        return side;
    }
};

// The girl's stored outfit keys; OutfitSide::Key gives the boy's.
namespace OutfitKeys {
inline constexpr const char* Dress_selectionType = "Dress_selectionType";
inline constexpr const char* Dress_savedCharacter = "Dress_savedCharacter";
inline constexpr const char* hair_selectionType = "hair_selectionType";
inline constexpr const char* hair_savedCharacter = "hair_savedCharacter";
inline constexpr const char* HeaderHair = "HeaderHair";
inline constexpr const char* Access_selectionType_Shoes = "Access_selectionType_Shoes";
inline constexpr const char* Access_savedCharacter_Shoes = "Access_savedCharacter_Shoes";
inline constexpr const char* Access_selectionType_Hats = "Access_selectionType_Hats";
inline constexpr const char* Access_savedCharacter_Hats = "Access_savedCharacter_Hats";
inline constexpr const char* Access_selectionType_Glasses = "Access_selectionType_Glasses";
inline constexpr const char* Access_savedCharacter_Glasses = "Access_savedCharacter_Glasses";
}  // namespace OutfitKeys
