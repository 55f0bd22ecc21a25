/*
 * Keeps one fixed table with a row per item type and answers lookups from it, by file key or by
 * enumerator. Both ways lead to the same row, so a type's key, label and sizes cannot drift apart.
 * The two grouping functions at the end do not use the table, so a new type has to be considered
 * there as well.
 */
#include "content/level/TrackItemTypes.h"

#include <array>
#include <string>

namespace {
using T = TrackItemType;

// Order follows the enumeration, so InfoOf can index.
constexpr std::array<TrackItemTypeInfo, 19> kTypes{{
    {T::burger, "burger", "burger", false, false, false, {0.8f, 0.8f, 0.8f}},
    {T::cucumber, "cucumber", "cucumber", false, false, false, {0.8f, 0.8f, 0.8f}},
    {T::cucumberWall, "cucumberWall", "cucumber wall", true, true, false, {2.0f, 1.2f, 0.5f}},
    {T::gate, "gate", "gate", true, true, false, {2.8f, 3.0f, 0.3f}},
    {T::showWindow, "showWindow", "show window", true, true, true, {6.0f, 6.0f, 50.0f}},
    {T::treadmill, "treadmill", "treadmill", true, false, true, {3.8f, 0.1f, 5.0f}},
    {T::jumpPad, "jumpPad", "jump pad", true, false, true, {3.0f, 0.3f, 2.0f}},
    {T::bouncePad, "bouncePad", "bounce pad", true, false, true, {4.2f, 0.3f, 1.5f}},
    {T::actionBox, "actionBox", "action box", true, true, true, {4.2f, 2.0f, 1.0f}},
    {T::fan, "fan", "fan", true, true, true, {2.0f, 2.0f, 2.0f}},
    {T::glassWall, "glassWall", "glass wall", true, true, false, {4.0f, 2.5f, 0.2f}},
    {T::failZone, "failZone", "fail zone", true, true, true, {10.0f, 2.0f, 10.0f}},
    {T::spinner, "spinner", "spinner", true, false, false, {4.0f, 0.2f, 4.0f}},
    {T::walker, "walker", "walking character", false, false, false, {0.6f, 1.8f, 0.6f}},
    {T::block, "block", "block", true, true, true, {1.2f, 1.2f, 1.2f}},
    {T::breakableWall, "breakableWall", "breakable wall", true, true, false, {4.0f, 2.4f, 0.4f}},
    {T::launchZone, "launchZone", "launch zone", true, false, true, {6.0f, 3.0f, 2.0f}},
    {T::flyEnemy, "flyEnemy", "fly enemy", false, false, false, {1.0f, 2.0f, 1.0f}},
    {T::floorTiles, "floorTiles", "floor tiles", true, false, false, {6.0f, 0.1f, 30.0f}},
}};
}  // namespace

// Scans the rows for an exact, case-sensitive match, so "JumpPad" finds nothing. The pointer leads
// into the static table: it stays valid and must not be freed.
const TrackItemTypeInfo* FindTrackItemType(std::string_view key) {
    for (const auto& info : kTypes)
        if (info.key == key) return &info;
    return nullptr;
}

// The enumerator's value is the row number, with no search and no bounds check: fan, in the tenth
// row, must have the value 9. A type added to the enumeration needs its row at the same place.
const TrackItemTypeInfo& InfoOf(TrackItemType type) { return kTypes[static_cast<std::size_t>(type)]; }

std::string TrackItemTypeKeys() {
    std::string keys;
    for (const auto& info : kTypes) {
        if (!keys.empty()) keys += ", ";
        keys += info.key;
    }
    return keys;
}

bool IsPickup(TrackItemType type) { return type == T::burger || type == T::cucumber || type == T::cucumberWall; }

bool IsFlyLevelItem(TrackItemType type) {
    return type == T::launchZone || type == T::flyEnemy || type == T::floorTiles;
}
