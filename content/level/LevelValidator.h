#pragma once
#include "content/level/LevelDescription.h"

// Checks a level read field by field as a whole: the items its kind needs or forbids, their
// placement (LevelPlacementRules) and its jumps (LevelJumpRules). Throws LevelFileError with the
// first fault found.
//
// - normal: at least one burger and one cucumber or cucumber wall (the level manager divides the
//   stored health by their numbers); no fly bonus items.
// - fly bonus: the same pickups, then exactly one launch zone spanning the steering range, one
//   fly enemy beyond it and one row of floor tiles beyond the enemy; nothing after the launch
//   zone but those, fail zones and show windows.
// - fight-only and bonus fight: no items (the loader already refuses them).
void ValidateLevel(const LevelDescription& level);
