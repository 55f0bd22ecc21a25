#pragma once
#include "content/level/LevelDescription.h"
#include "engine/core/GameObject.h"

// The fly bonus level's items: the launch zone (the attack flight and the power bar), the fly
// enemy (its knock-back flight) and the floor tiles. Each call links the items already placed
// beside it, so the three find one another whatever order they are dressed in.
void DressFlyItem(engine::GameObject& object, const TrackItem& item);
