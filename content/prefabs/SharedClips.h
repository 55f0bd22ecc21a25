#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

// The generated clip of a sound name, made once and then shared: clips are read-only, and every
// level scene asks for the same few, so rebuilding them at each scene load would only cost time.
std::shared_ptr<const engine::AudioClip> SharedClip(const std::string& name);
