/*
 * Defines the pickup dressing step as empty: neither argument is used.
 */
#include "content/prefabs/TrackItemPrefabs.h"

void DressPickupItem(engine::GameObject& /*object*/, const TrackItem& /*item*/) {}
