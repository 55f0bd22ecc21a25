#pragma once
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

// How one of the game's sounds is drawn: its length, whether it loops, and the drawing itself.
// A family of names ending in a number ("girlvoice1", "cheer0") shares one design; the number is
// handed to the drawing as its variant so each member sounds a little different.
struct SoundDesign {
    std::string_view name;
    float seconds;
    bool loop;
    void (*draw)(engine::synth::Sketch& sketch, int variant);
    float peak = 0.8f;    // the loudest sample
    bool family = false;  // the name is followed by a number
};

// The design for a sound name and the variant its number gives (0 without one); null for names
// the game has no design for.
const SoundDesign* FindSoundDesign(std::string_view name, int* variant);

// The clip of a designed sound: its length at once, its samples drawn when first asked for.
// Null for names without a design.
std::shared_ptr<const engine::AudioClip> DesignedClip(std::string_view name);

// The sample rate designed sounds are drawn at.
inline constexpr int kDesignedSampleRate = 22050;
