#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// The clip of a sound name, made once per process and then shared: clips are read-only, and every
// level scene asks for the same ones. Names with a design (content/sounds) get it; any other name
// gets the generator's sound for it. Samples are drawn only when a sound device first plays them.
std::shared_ptr<const engine::AudioClip> SharedClip(const std::string& name);

// Draws the shared music loops now (a minute of sound each), blocking until done. A sound device's
// owner calls it on a worker thread as the device opens, so the frame that first plays a loop
// finds it drawn instead of stalling the game to draw it.
void DrawMusicAhead();
