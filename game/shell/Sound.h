#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

// One playable sound as the scene sets it up. The manager creates `source` at creation; volume
// and pitch reach the source only when the sound is played, each with its own random spread.
struct Sound {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    float volume = 0.75f;
    // Relative spreads: a play draws from [-variance/2, +variance/2] around 1.
    float volumeVariance = 0.1f;
    float pitch = 1.0f;
    float pitchVariance = 0.1f;
    bool loop = false;
    engine::Ref<engine::AudioSource> source;
};
