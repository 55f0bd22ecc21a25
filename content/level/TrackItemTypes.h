#pragma once
#include <string_view>

#include "content/level/LevelDescription.h"

// The level file's name and the message label of every track item type, and which size fields
// a file may give for it.
struct TrackItemTypeInfo {
    TrackItemType type;
    std::string_view key;    // value of "item" in the file
    std::string_view label;  // how messages name it
    bool hasWidth, hasHeight, hasLength;
    glm::vec3 defaultSize;  // width, height, length
};

// nullptr when no type has this key.
const TrackItemTypeInfo* FindTrackItemType(std::string_view key);
const TrackItemTypeInfo& InfoOf(TrackItemType type);
inline std::string_view LabelOf(TrackItemType type) { return InfoOf(type).label; }

// Keys of every type, comma-separated, for the unknown-type message.
std::string TrackItemTypeKeys();

bool IsPickup(TrackItemType type);        // burger, cucumber, cucumberWall
bool IsFlyLevelItem(TrackItemType type);  // launchZone, flyEnemy, floorTiles
