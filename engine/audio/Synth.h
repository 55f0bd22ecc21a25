#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/SynthFilters.h"

// A small synthesiser for sounds made by code: notes and noise hits, each shaped by an envelope
// and a filter, mixed into one clip. Everything is plain arithmetic on a seed, so a sound is the
// same on every run and machine.
namespace engine::synth {

enum class Wave { Sine, Triangle, Saw, Square };

// Level of a note over its life, in seconds. After the attack the level falls from 1 towards
// `sustain` with the time constant `decay`; the last `release` seconds fade it to silence, so
// nothing ends in a click.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.0f;
    float release = 0.02f;

    float At(float t, float seconds) const;
};

// A pitched note. The pitch glides exponentially from `hz` to `toHz` (0: no glide).
struct Note {
    float start = 0.0f;  // seconds into the clip
    float seconds = 0.2f;
    float hz = 440.0f;
    float toHz = 0.0f;
    Wave wave = Wave::Sine;
    float gain = 1.0f;
    Envelope envelope{};
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  // a fraction of the pitch
    // Low-pass cutoff as a multiple of the pitch (0: none): takes the buzz off saws and squares.
    float brightness = 0.0f;
    // Up to two vowel resonances in Hz (0: none): a saw through them sounds like a voice.
    std::array<float, 2> formants{0.0f, 0.0f};
};

// A burst of filtered noise; a band or edge sweeping from `hz` to `toHz` makes whooshes.
struct NoiseHit {
    enum class Filter { None, LowPass, HighPass, BandPass };
    float start = 0.0f;
    float seconds = 0.2f;
    float gain = 1.0f;
    Envelope envelope{};
    Filter filter = Filter::None;
    float hz = 1000.0f;
    float toHz = 0.0f;
    float q = 0.7f;
};

// One clip being drawn. With `wrap`, what runs past the end continues at the start, so a loop
// joins without a seam.
class Sketch {
public:
    Sketch(int sampleRate, std::size_t sampleCount, std::uint64_t seed, bool wrap = false);

    int sampleRate() const { return rate_; }
    float seconds() const;
    void Add(const Note& note);
    void Add(const NoiseHit& hit);
    // Scales the loudest sample to `peak` and hands the samples over.
    std::vector<float> Finish(float peak);

private:
    void Mix(std::size_t index, float value);
    std::size_t SampleAt(float seconds) const;

    int rate_;
    std::vector<float> out_;
    std::uint64_t seed_;
    std::uint64_t hits_ = 0;
    bool wrap_;
};

// Samples in `seconds` at `rate`, rounded; 0 for lengths at or below 0.
std::size_t SampleCount(float seconds, int rate);

}  // namespace engine::synth
