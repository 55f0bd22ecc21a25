#pragma once
#include "content/prefabs/track/LevelLayout.h"
#include "engine/core/GameObject.h"

class BarMeter;

// The timing bar, built under the fighter: "barParent" holds "barMeter" whose child 0 is
// "arrow", swept across local x -0.5 to 0.5 by its clip player; then "barCanvas", the bar as the
// player sees it, low on the screen: the zones' strip with a needle that follows the arrow and
// "barMetertext", the blow's power, in a badge beside it (a canvas of its own, so it hides with
// the bar). The bar's `anim` is the arrow's clip player and its `audio`
// the looping sweep sound on the bar; the stop sound is found on the interface at scene start.
// The bar is active, as the fighter is when the scene is made: the bar registers itself at
// creation, and the fighter, hiding itself, hides the bar until the fight. Build it before the
// fighter's own component, so the bar is created first.
BarMeter* BuildTimingBar(engine::GameObject& fighter, const LevelLayout& layout);

// One sweep there and back, in seconds.
inline constexpr float timingBarSweepPeriod = 1.6f;
// How far either side of the middle the arrow travels: past the outermost zone's end (0.4769),
// so every zone and the miss beyond it can be reached.
inline constexpr float timingBarSweepReach = 0.5f;
