#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The game's sounds are made by code: each name gives its own short sound, the same on every
// run and machine. The name's hash picks the kind (beep, noise burst, pitch sweep or a little
// run of notes) and its pitch, length and colour, so different names sound different.
class AudioClipGenerator {
public:
    enum class Kind { Beep, Noise, Sweep, Notes };

    static constexpr int kDefaultSampleRate = 22050;

    // A sample rate other than 22050 or 44100 falls back to 22050. The clip's length is known at
    // once; its samples are drawn when first asked for.
    static std::shared_ptr<const AudioClip> Generate(std::string_view name, int sampleRate = kDefaultSampleRate);
    // The kind Generate makes for a name.
    static Kind KindFor(std::string_view name);
    // A plain sine tone of an exact length (tests and simple content); a length below 0 is 0.
    static std::shared_ptr<const AudioClip> Tone(std::string name, float frequency, float seconds,
                                                 int sampleRate = kDefaultSampleRate);
};

// Shorthand for AudioClipGenerator::Generate at the default rate.
inline std::shared_ptr<const AudioClip> GenerateClip(std::string_view name) {
    return AudioClipGenerator::Generate(name);
}

}  // namespace engine
