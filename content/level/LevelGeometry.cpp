/*
 * Answers the geometry questions the level checks share: where jump pads remove the ground, and
 * how an item's box lies against the steering range, a point or a stretch of z. It works from the
 * description alone and keeps no state.
 */
#include "content/level/LevelGeometry.h"

#include "content/level/LevelRules.h"

namespace {
// Tolerance for hand-written decimals such as 1.9 + 0.4 / 2.
constexpr float kSlack = 1e-4f;
}  // namespace

std::vector<GroundOpening> GroundOpenings(const LevelDescription& level) {
    std::vector<GroundOpening> openings;
    for (std::size_t i = 0; i < level.items.size(); ++i) {
        const auto& item = level.items[i];
        if (item.type == TrackItemType::jumpPad && item.gapLength > 0.0f)
            openings.push_back({item.farEdgeZ(), item.farEdgeZ() + item.gapLength, i});
    }
    return openings;
}

bool SpansSteeringRange(const TrackItem& item) {
    const float halfWidth = item.size.x * 0.5f;
    return item.position.x - halfWidth <= -LevelRules::steeringLimit + kSlack &&
           item.position.x + halfWidth >= LevelRules::steeringLimit - kSlack;
}

bool FootprintContains(const TrackItem& item, float x, float z) {
    const float halfWidth = item.size.x * 0.5f;
    return x >= item.position.x - halfWidth - kSlack && x <= item.position.x + halfWidth + kSlack &&
           z >= item.nearEdgeZ() - kSlack && z <= item.farEdgeZ() + kSlack;
}

// Here the slack shrinks the overlap, so mere contact does not count: for 10 to 14, an item ending
// at 10 lies outside.
bool OverlapsZ(const TrackItem& item, float startZ, float endZ) {
    return item.farEdgeZ() > startZ + kSlack && item.nearEdgeZ() < endZ - kSlack;
}
