#pragma once
#include <cstddef>
#include <vector>

#include "content/level/LevelDescription.h"

// Where the ground is missing: the opening after each jump pad, from its far edge over its
// gapLength. The scene leaves these stretches without ground, and a fail zone lies below each.
struct GroundOpening {
    float startZ;
    float endZ;
    std::size_t padIndex;  // the jump pad in LevelDescription::items
};

std::vector<GroundOpening> GroundOpenings(const LevelDescription& level);

// True when the item's footprint covers all of the runner's steering range in x: an item the
// runner cannot walk past.
bool SpansSteeringRange(const TrackItem& item);

// True when the point (x, z) lies on the item's footprint.
bool FootprintContains(const TrackItem& item, float x, float z);

// True when the item's z extent overlaps the open interval (startZ, endZ).
bool OverlapsZ(const TrackItem& item, float startZ, float endZ);
