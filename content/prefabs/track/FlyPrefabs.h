#pragma once
#include "content/level/LevelDescription.h"
#include "engine/core/GameObject.h"

class LinkResolver;

// The fly bonus level's items: the launch zone (the attack flight and the power bar), the fly
// enemy (its knock-back flight) and the floor tiles.
void DressFlyItem(engine::GameObject& object, const TrackItem& item);
// Links the three fly items under `items` (the level's placed items) once all are dressed: the
// attack flies to the enemy's "hitPoint", the knock-back and the bar end at the tiles' end point.
void LinkFlyItems(engine::GameObject& items, LinkResolver& resolve);
