/*
 * Defines the obstacle dressing step as empty: neither argument is used.
 */
#include "content/prefabs/TrackItemPrefabs.h"

void DressObstacleItem(engine::GameObject& /*object*/, const TrackItem& /*item*/) {}
