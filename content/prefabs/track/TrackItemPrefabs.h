#pragma once
#include "content/level/LevelDescription.h"
#include "engine/core/GameObject.h"

// Gives a placed track item (already named, tagged, positioned and drawn by the placeholder
// builder) the components and children its type needs. Pickups and gates live in
// PickupPrefabs.cpp, obstacles in ObstaclePrefabs.cpp, the fly level's items in FlyPrefabs.cpp.
void DressTrackItem(engine::GameObject& object, const TrackItem& item);

// Burgers, cucumbers, cucumber walls, gates and the show window.
void DressPickupItem(engine::GameObject& object, const TrackItem& item);
// Treadmills, jump and bounce pads, action boxes, fans, glass, fail zones, spinners, walkers,
// blocks and breakable walls.
void DressObstacleItem(engine::GameObject& object, const TrackItem& item);
