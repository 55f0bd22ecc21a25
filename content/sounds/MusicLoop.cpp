#include <array>
#include <cmath>

#include "content/sounds/SoundDrawings.h"
#include "engine/core/ContentRandom.h"

using namespace engine::synth;
using Filter = NoiseHit::Filter;

namespace SoundDrawings {
namespace {

// A bright, bouncy loop in C major at 120 beats a minute: eight bars of I-V-vi-IV, the second
// four with a new tune. The sketch wraps, so tails ringing past the end land at the start.
constexpr float kBeat = 0.5f;
constexpr float kBar = 4.0f * kBeat;
constexpr int kBars = 8;

float Hz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

struct Chord {
    int root;                  // bass note
    std::array<int, 3> tones;  // the pad's notes
};
constexpr std::array<Chord, 4> kChords{{
    {48, {60, 64, 67}},  // C
    {43, {59, 62, 67}},  // G
    {45, {57, 60, 64}},  // Am
    {41, {57, 60, 65}},  // F
}};

void Bass(Sketch& s, float bar, int root) {
    constexpr int pattern[] = {0, 0, 12, 0, 0, 7, 12, 7};
    for (int i = 0; i < 8; ++i)
        s.Add(Note{.start = bar + 0.5f * kBeat * static_cast<float>(i),
                   .seconds = 0.24f,
                   .hz = Hz(root + pattern[i]),
                   .wave = Wave::Saw,
                   .gain = 0.45f,
                   .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.3f, .release = 0.03f},
                   .brightness = 2.0f});
}

void Pad(Sketch& s, float bar, const std::array<int, 3>& tones) {
    for (int tone : tones)
        s.Add(Note{.start = bar,
                   .seconds = kBar,
                   .hz = Hz(tone),
                   .wave = Wave::Triangle,
                   .gain = 0.16f,
                   .envelope = {.attack = 0.08f, .decay = 0.5f, .sustain = 0.6f, .release = 0.3f}});
}

void Drums(Sketch& s, float bar) {
    for (int beat = 0; beat < 4; ++beat) {
        const float at = bar + kBeat * static_cast<float>(beat);
        if (beat % 2 == 0) {
            s.Add(Note{.start = at,
                       .seconds = 0.22f,
                       .hz = 120.0f,
                       .toHz = 45.0f,
                       .gain = 0.9f,
                       .envelope = {.attack = 0.001f, .decay = 0.06f}});
        } else {
            s.Add(NoiseHit{.start = at,
                           .seconds = 0.16f,
                           .gain = 0.45f,
                           .envelope = {.attack = 0.001f, .decay = 0.05f},
                           .filter = Filter::BandPass,
                           .hz = 1800.0f,
                           .q = 0.8f});
            s.Add(Note{.start = at,
                       .seconds = 0.1f,
                       .hz = 190.0f,
                       .gain = 0.25f,
                       .envelope = {.attack = 0.001f, .decay = 0.03f}});
        }
        for (int half = 0; half < 2; ++half)
            s.Add(NoiseHit{.start = at + 0.5f * kBeat * static_cast<float>(half),
                           .seconds = 0.04f,
                           .gain = half ? 0.16f : 0.09f,
                           .envelope = {.attack = 0.001f, .decay = 0.01f},
                           .filter = Filter::HighPass,
                           .hz = 7000.0f});
    }
}

// A tune over four bars, drawn from each chord's notes an octave up so it always fits; the same
// seed gives the same tune.
void Tune(Sketch& s, float start, std::uint64_t seed) {
    engine::ContentRandom r(seed);
    constexpr float lengths[] = {0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 1.0f};  // in beats
    for (int b = 0; b < 4; ++b) {
        const Chord& chord = kChords[static_cast<std::size_t>(b)];
        float beat = 0.0f;
        for (int i = 0; beat < 4.0f; ++i) {
            const float length = lengths[(static_cast<std::size_t>(i) + static_cast<std::size_t>(b)) % 6];
            const int tone = chord.tones[r.Next() % 3] + 12;
            s.Add(Note{.start = start + kBar * static_cast<float>(b) + kBeat * beat,
                       .seconds = length * kBeat * 0.9f,
                       .hz = Hz(tone),
                       .wave = Wave::Square,
                       .gain = 0.22f,
                       .envelope = {.attack = 0.01f, .decay = 0.15f, .sustain = 0.5f, .release = 0.05f},
                       .vibratoHz = 5.0f,
                       .vibratoDepth = 0.004f,
                       .brightness = 2.5f});
            beat += length;
        }
    }
}

}  // namespace

void MusicLoop(Sketch& s, int) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[static_cast<std::size_t>(bar) % kChords.size()];
        const float at = kBar * static_cast<float>(bar);
        Bass(s, at, chord.root);
        Pad(s, at, chord.tones);
        Drums(s, at);
    }
    Tune(s, 0.0f, 0x7a11ull);
    Tune(s, 4.0f * kBar, 0x7a12ull);
}

}  // namespace SoundDrawings
