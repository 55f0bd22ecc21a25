#pragma once
#include "content/prefabs/LevelLayout.h"
#include "engine/core/GameObject.h"

class BarMeter;

// The timing bar above the ring, built under the fighter: "barParent" holds "barMeter" whose
// child 0 is "arrow", swept across local x -0.5 to 0.5 by its clip player; then "zones", the
// bar's face, and "barCanvas" with "barMetertext", the number above the bar (a canvas of its
// own, so it hides with the bar). The bar is active, as the fighter is when the scene is made:
// the bar registers itself at creation, and the fighter, hiding itself, hides the bar until the
// fight. Build it before the fighter's own component, so the bar is created first.
BarMeter* BuildTimingBar(engine::GameObject& fighter, const LevelLayout& layout);

// One sweep there and back, in seconds.
inline constexpr float timingBarSweepPeriod = 1.6f;
