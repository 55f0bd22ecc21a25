#pragma once
#include "content/level/LevelDescription.h"

// What keeps jumps, bounce chains and poles playable. Throws LevelFileError.
//
// - A jump pad spans the whole steering range (walking past it would lead into its opening) and
//   opens the ground after its far edge for gapLength metres. The opening ends before the finish
//   line, overlaps no other opening, and holds nothing but fail zones, show windows and pickups
//   floating at least 1 m up.
// - Every opening has a fail zone below it: one whose z extent covers the whole opening, whose x
//   extent covers the whole ground width, and whose top (y + height) is at or below the ground.
// - Bounce pads span the steering range (steering is locked along a chain). In z order, a chain
//   opens with an "isStart" pad and closes with an "isEnd" pad (one pad may be both); a chain
//   left open would never hand control back.
// - Each "pole" action box is followed by an "ExitPole" one before the next pole; an ExitPole
//   box spans the steering range so the runner cannot miss it.
void CheckJumps(const LevelDescription& level);
