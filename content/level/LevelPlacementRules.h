#pragma once
#include "content/level/LevelDescription.h"

// Where each item may lie: listed by near edge, on the track and before the finish line, within the
// ground (pickups within the steering range, so the runner can reach them), pickups inside a
// show window, and platform references pointing at spinners. Throws LevelFileError.
void CheckPlacement(const LevelDescription& level);
