#pragma once
#include "engine/ui/WidgetBuilder.h"

// Where the shop's widgets sit. The shop body fills the lower 54% of the screen; the top stays
// clear for the preview stage. The body's widgets stand in a column as wide as the 540x960
// reference, centred, so a wide window keeps them together. Positions are offsets from the
// column's top-left corner: the item grid and its tier tabs on the left, the category tabs, the
// character switch and the close button in a column on the right.
namespace ShopLayout {

inline constexpr float kBodyTop = 0.54f;
inline constexpr float kColumnWidth = 540.0f;
inline constexpr int kSlots = 6;
inline constexpr float kColumnX[3] = {66.0f, 184.0f, 302.0f};
inline constexpr float kRowY[2] = {-150.0f, -280.0f};
inline constexpr float kSlotSize = 112.0f;
inline constexpr float kBuyX = 95.0f;
inline constexpr float kVideoX = 275.0f;

inline WidgetBuilder::Layout TopLeft(float x, float y, float w, float h) {
    return WidgetBuilder::At({0.0f, 1.0f}, {x, y}, {w, h});
}
inline WidgetBuilder::Layout SlotAt(int index) {
    return TopLeft(kColumnX[index % 3], kRowY[index / 3], kSlotSize, kSlotSize);
}
inline WidgetBuilder::Layout TierTabAt(int tier) { return TopLeft(kColumnX[tier], -45.0f, 110.0f, 58.0f); }
inline WidgetBuilder::Layout TierButtonAt(float x) { return TopLeft(x, -400.0f, 170.0f, 74.0f); }
inline WidgetBuilder::Layout HintAt() { return TopLeft(184.0f, -480.0f, 350.0f, 30.0f); }
// The right column, from the top-right corner of the body.
inline WidgetBuilder::Layout RightColumnAt(float y) {
    return WidgetBuilder::At({1.0f, 1.0f}, {-70.0f, y}, {120.0f, 66.0f});
}

// Category tabs along the right edge; the chosen one slides further out, to the left. The
// banner's right edge, from the column's centre.
inline constexpr float kBannerRight = 442.0f - kColumnWidth * 0.5f;
inline constexpr float kTabWidth = 118.0f;
inline constexpr float kTabHeight = 78.0f;
inline float TabY(int tab) { return -50.0f - 90.0f * static_cast<float>(tab); }

}  // namespace ShopLayout
