/*
 * Checks a whole level once its fields have been read, and throws at the first broken rule.
 * ValidateLevel picks the checks by the level's kind: placement and jumps come first, then the fly
 * items are either required in a fixed order along the track or refused, and the pickups come
 * last. The checks only read the level, and their messages name an item by its index and type.
 */
#include "content/level/LevelValidator.h"

#include <optional>

#include "content/level/LevelFileError.h"
#include "content/level/LevelGeometry.h"
#include "content/level/LevelJumpRules.h"
#include "content/level/LevelPlacementRules.h"
#include "content/level/TrackItemTypes.h"

namespace {
using T = TrackItemType;

std::string Place(const LevelDescription& level, std::size_t i) {
    return ItemPlace(level.file, i, level.items[i].type);
}

void RequirePickups(const LevelDescription& level) {
    bool burger = false, cucumber = false;
    for (const auto& item : level.items) {
        burger = burger || item.type == T::burger;
        cucumber = cucumber || item.type == T::cucumber || item.type == T::cucumberWall;
    }
    if (!burger)
        FailField(level.file, "items", "has no burger: the level manager shares the burgers' worth among at least one");
    if (!cucumber)
        FailField(level.file, "items",
                  "has no cucumber or cucumber wall: the level manager shares the cucumbers' worth among at least one");
}

void RejectFlyItems(const LevelDescription& level) {
    for (std::size_t i = 0; i < level.items.size(); ++i)
        if (IsFlyLevelItem(level.items[i].type))
            FailField(Place(level, i), "item", "belongs to a fly bonus level, but \"isFlying\" is not set");
}

// The one item of `type` a fly bonus level needs; a second one or none is a fault.
std::size_t TheOne(const LevelDescription& level, T type) {
    // An optional keeps "none yet" apart from index 0, which is a valid place for the item.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        if (level.items[i].type != type) continue;
        if (found)
            FailField(Place(level, i), "item",
                      "is a second " + std::string(LabelOf(type)) + " (item " + std::to_string(*found) +
                          " is the first): a fly bonus level has one");
        found = i;
    }
    if (!found)
        FailField(level.file, "items", "has no " + std::string(LabelOf(type)) + ": a fly bonus level needs one");
    return *found;
}

// The three TheOne calls come first because they throw unless the item exists, so the indices
// below are valid. The order along z is then checked in pairs: launch zone, enemy, tiles.
void CheckFlyLevel(const LevelDescription& level) {
    const std::size_t launch = TheOne(level, T::launchZone);
    const std::size_t enemy = TheOne(level, T::flyEnemy);
    const std::size_t tiles = TheOne(level, T::floorTiles);
    const auto& launchZone = level.items[launch];
    if (!SpansSteeringRange(launchZone))
        FailField(Place(level, launch), "width",
                  "lets the runner walk past the launch zone: it must span the steering range -1.9 to 1.9");
    // The enemy is compared by its position and not by an edge; standing exactly on the zone's far
    // edge still fails.
    if (level.items[enemy].position.z <= launchZone.farEdgeZ())
        FailField(Place(level, enemy), "z", "must lie beyond the launch zone (item " + std::to_string(launch) + ")");
    if (level.items[tiles].nearEdgeZ() <= level.items[enemy].position.z)
        FailField(Place(level, tiles), "z",
                  "must put the tiles beyond the fly enemy (item " + std::to_string(enemy) + ")");
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const auto type = level.items[i].type;
        const bool allowedBeyond = IsFlyLevelItem(type) || type == T::failZone || type == T::showWindow;
        // Near edges are compared, so an item that starts level with the launch zone or before it
        // passes even when it reaches past it. With the zone starting at z = 100, a block starting
        // at 100 passes and one starting at 100.5 fails.
        if (!allowedBeyond && level.items[i].nearEdgeZ() > launchZone.nearEdgeZ())
            FailField(Place(level, i), "z",
                      "puts the item beyond the launch zone (item " + std::to_string(launch) +
                          "), where the runner no longer walks");
    }
}
}  // namespace

void ValidateLevel(const LevelDescription& level) {
    // These kinds hold no items, so the pickup rule below would refuse them.
    if (level.kind() == LevelKind::fightOnly || level.kind() == LevelKind::bonus) return;
    CheckPlacement(level);
    CheckJumps(level);
    if (level.kind() == LevelKind::fly)
        CheckFlyLevel(level);
    else
        RejectFlyItems(level);
    RequirePickups(level);
}
