/*
 * Routes each placed item by its type to the pickup, fly-level or obstacle dresser, which adds its
 * behaviour.
 */
#include "content/prefabs/track/TrackItemPrefabs.h"

#include "content/prefabs/track/FlyPrefabs.h"

void DressTrackItem(engine::GameObject& object, const TrackItem& item) {
    switch (item.type) {
        case TrackItemType::burger:
        case TrackItemType::cucumber:
        case TrackItemType::cucumberWall:
        case TrackItemType::gate:
        case TrackItemType::showWindow:
            DressPickupItem(object, item);
            return;
        case TrackItemType::launchZone:
        case TrackItemType::flyEnemy:
        case TrackItemType::floorTiles:
            DressFlyItem(object, item);
            return;
        default:
            // A type without a case above lands here, so a new pickup or fly item must be listed
            // explicitly.
            DressObstacleItem(object, item);
            return;
    }
}
