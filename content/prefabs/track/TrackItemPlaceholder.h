#pragma once
#include <array>
#include <string>
#include <string_view>

#include "content/level/LevelDescription.h"
#include "engine/core/GameObject.h"

// Names placed items the way an editor numbers copies: "burger", "burger (1)", "burger (2)"...
class TrackItemCounter {
public:
    std::string NextName(TrackItemType type);

private:
    std::array<int, 32> placed_{};
};

// The tag track code recognises an item by: "obs" for pickups, "block", "chunks" for breakable
// walls, "flyplayer" for the fly level's enemy, "Untagged" for the rest.
std::string_view TrackItemTag(TrackItemType type);

// A placed item as a named, tagged object at its position under `container`, drawn as its
// type's shape (pickups) or a box of its size. Its behaviour is added by the item prefabs.
engine::GameObject* BuildTrackItemPlaceholder(engine::GameObject& container, const TrackItem& item,
                                              TrackItemCounter& counter);

// The placeholder's drawn shape gives way to the item's own models.
void HideTrackItemPlaceholder(engine::GameObject& placed);
