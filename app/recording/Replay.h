#pragma once
#include "app/cli/Options.h"

// --replay FILE: plays a recording headless with its seed, screen, options and start rows, in a
// store kept in memory (the player's own progress is not touched), feeding its pointer events and
// screen sizes frame by frame for as many frames as it ran. With --data-dir DIR the store (and the
// analytics file) go to DIR instead, which must hold no saved progress. --frames N stops it
// sooner, and replays the start of a recording its game never finished (a crash). An autoplayed recording's player
// watches and prints its level lines again. --print-events and the dumps work as in any run.
int RunReplay(const Options& options);
