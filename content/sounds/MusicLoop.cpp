#include <array>
#include <cmath>
#include <span>

#include "content/sounds/SoundDrawings.h"
#include "engine/core/ContentRandom.h"

using namespace engine::synth;
using Filter = NoiseHit::Filter;

// The two background pieces, each a minute long before it comes round again, built from
// sections so the ear hears a journey rather than one phrase on repeat: a driving piece for the
// run and the fight, a calm one for the menus. Both are in C major; the sketch wraps, so tails
// ringing past the end land at the start and the loop joins without a seam.
namespace SoundDrawings {
namespace {

// Equal temperament around note 69 at 440 Hz: twelve steps double the pitch, so 57 gives 220 Hz
// and 60 about 261.6 Hz.
float Hz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

struct Chord {
    int root;                  // bass note
    std::array<int, 3> tones;  // the pad's notes
};
constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kEm{40, {59, 64, 67}};
constexpr Chord kDm{38, {57, 62, 65}};

// The parts a section plays.
enum Part : unsigned {
    kKick = 1u << 0,
    kSnare = 1u << 1,
    kHats = 1u << 2,
    kBass = 1u << 3,
    kPad = 1u << 4,
    kArp = 1u << 5,
    kTune = 1u << 6,
    kRiser = 1u << 7,  // a noise swell over the section's last bar
};

struct Section {
    int bars;
    std::array<Chord, 4> chords;  // one a bar, repeated through the section
    unsigned parts;
    std::uint64_t tuneSeed;  // the same seed gives the same tune
    int tuneOctave;          // semitones above the chord's notes
    int transpose = 0;       // semitones: the last chorus climbs a step for its lift
};

Chord Transposed(const Chord& chord, int semitones) {
    Chord up = chord;
    up.root += semitones;
    for (int& tone : up.tones) tone += semitones;
    return up;
}

// How a piece sounds: its pulse and how hard each part hits.
struct Style {
    float beat;  // seconds
    float kickGain;
    float bassGain;
    float padGain;
    float tuneGain;
    Wave tuneWave;
    float hatGain;
};

void Kick(Sketch& s, float at, float gain) {
    s.Add(Note{.start = at,
               .seconds = 0.22f,
               .hz = 120.0f,
               .toHz = 45.0f,
               .gain = gain,
               .envelope = {.attack = 0.001f, .decay = 0.06f}});
}

void Snare(Sketch& s, float at) {
    s.Add(NoiseHit{.start = at,
                   .seconds = 0.16f,
                   .gain = 0.45f,
                   .envelope = {.attack = 0.001f, .decay = 0.05f},
                   .filter = Filter::BandPass,
                   .hz = 1800.0f,
                   .q = 0.8f});
    s.Add(Note{
        .start = at, .seconds = 0.1f, .hz = 190.0f, .gain = 0.25f, .envelope = {.attack = 0.001f, .decay = 0.03f}});
}

void Hat(Sketch& s, float at, float gain, float seconds) {
    s.Add(NoiseHit{.start = at,
                   .seconds = seconds,
                   .gain = gain,
                   .envelope = {.attack = 0.001f, .decay = seconds / 4.0f},
                   .filter = Filter::HighPass,
                   .hz = 7000.0f});
}

void Drums(Sketch& s, float bar, unsigned parts, const Style& style) {
    for (int beat = 0; beat < 4; ++beat) {
        const float at = bar + style.beat * static_cast<float>(beat);
        // The driving piece kicks every beat; the calm one on the first and third.
        const bool kickHere = style.kickGain > 0.6f || beat % 2 == 0;
        if ((parts & kKick) && kickHere) Kick(s, at, style.kickGain);
        if ((parts & kSnare) && beat % 2 == 1) Snare(s, at);
        if (parts & kHats) {
            Hat(s, at, style.hatGain * 0.6f, 0.04f);
            Hat(s, at + 0.5f * style.beat, style.hatGain, (parts & kSnare) ? 0.09f : 0.05f);
        }
    }
}

void Bass(Sketch& s, float bar, int root, const Style& style, bool pulse) {
    // A bouncing octave figure under the driving sections, long roots under the calm ones.
    constexpr int pattern[] = {0, 0, 12, 0, 0, 7, 12, 7};
    if (!pulse) {
        s.Add(Note{.start = bar,
                   .seconds = 4.0f * style.beat,
                   .hz = Hz(root),
                   .wave = Wave::Triangle,
                   .gain = style.bassGain,
                   .envelope = {.attack = 0.02f, .decay = 0.6f, .sustain = 0.5f, .release = 0.2f}});
        return;
    }
    for (int i = 0; i < 8; ++i)
        s.Add(Note{.start = bar + 0.5f * style.beat * static_cast<float>(i),
                   .seconds = 0.45f * style.beat,
                   .hz = Hz(root + pattern[i]),
                   .wave = Wave::Saw,
                   .gain = style.bassGain,
                   .envelope = {.attack = 0.005f, .decay = 0.12f, .sustain = 0.3f, .release = 0.03f},
                   .brightness = 2.0f});
}

void Pad(Sketch& s, float bar, const Chord& chord, const Style& style) {
    for (int tone : chord.tones)
        s.Add(Note{.start = bar,
                   .seconds = 4.0f * style.beat,
                   .hz = Hz(tone),
                   .wave = Wave::Triangle,
                   .gain = style.padGain,
                   .envelope = {.attack = 0.25f, .decay = 0.8f, .sustain = 0.6f, .release = 0.4f}});
}

// Plucked chord notes climbing in eighths, an octave up.
void Arp(Sketch& s, float bar, const Chord& chord, const Style& style) {
    for (int i = 0; i < 8; ++i) {
        const int tone = chord.tones[static_cast<std::size_t>(i % 3)] + 12 + (i >= 6 ? 12 : 0);
        s.Add(Note{.start = bar + 0.5f * style.beat * static_cast<float>(i),
                   .seconds = 0.6f * style.beat,
                   .hz = Hz(tone),
                   .wave = Wave::Sine,
                   .gain = 0.2f,
                   .envelope = {.attack = 0.003f, .decay = 0.12f}});
    }
}

// A tune over the section, drawn from each bar's chord notes so it always fits.
void Tune(Sketch& s, float start, const Section& section, const Style& style) {
    engine::ContentRandom r(section.tuneSeed);
    constexpr float lengths[] = {0.5f, 0.5f, 1.0f, 0.5f, 0.5f, 1.0f, 2.0f};  // in beats
    for (int b = 0; b < section.bars; ++b) {
        const Chord chord = Transposed(section.chords[static_cast<std::size_t>(b % 4)], section.transpose);
        float beat = 0.0f;
        for (int i = 0; beat < 4.0f; ++i) {
            const float length =
                std::min(4.0f - beat, lengths[static_cast<std::size_t>(i + b + static_cast<int>(r.Next() % 3)) % 7]);
            const int tone = chord.tones[r.Next() % 3] + section.tuneOctave;
            s.Add(Note{.start = start + 4.0f * style.beat * static_cast<float>(b) + style.beat * beat,
                       .seconds = length * style.beat * 0.9f,
                       .hz = Hz(tone),
                       .wave = style.tuneWave,
                       .gain = style.tuneGain,
                       .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.5f, .release = 0.06f},
                       .vibratoHz = 5.0f,
                       .vibratoDepth = 0.004f,
                       .brightness = 2.5f});
            beat += length;
        }
    }
}

void Riser(Sketch& s, float bar, const Style& style) {
    s.Add(NoiseHit{.start = bar,
                   .seconds = 4.0f * style.beat,
                   .gain = 0.35f,
                   .envelope = {.attack = 3.6f * style.beat, .decay = 0.0f, .sustain = 1.0f, .release = 0.05f},
                   .filter = Filter::BandPass,
                   .hz = 400.0f,
                   .toHz = 6000.0f,
                   .q = 1.2f});
}

void Play(Sketch& s, std::span<const Section> sections, const Style& style) {
    const float barSeconds = 4.0f * style.beat;
    float at = 0.0f;
    for (const Section& section : sections) {
        if (section.parts & kTune) Tune(s, at, section, style);
        for (int b = 0; b < section.bars; ++b, at += barSeconds) {
            const Chord chord = Transposed(section.chords[static_cast<std::size_t>(b % 4)], section.transpose);
            Drums(s, at, section.parts, style);
            if (section.parts & kBass) Bass(s, at, chord.root, style, style.kickGain > 0.6f);
            if (section.parts & kPad) Pad(s, at, chord, style);
            if (section.parts & kArp) Arp(s, at, chord, style);
            if ((section.parts & kRiser) && b == section.bars - 1) Riser(s, at, style);
        }
    }
}

// 128 beats a minute, 32 bars: exactly one minute.
constexpr Style kDriving{.beat = 60.0f / 128.0f,
                         .kickGain = 0.9f,
                         .bassGain = 0.45f,
                         .padGain = 0.13f,
                         .tuneGain = 0.22f,
                         .tuneWave = Wave::Square,
                         .hatGain = 0.16f};
constexpr unsigned kGroove = kKick | kSnare | kHats | kBass;
constexpr std::array kDrivingSections{
    Section{4, {kAm, kF, kC, kG}, kKick | kHats | kBass | kRiser, 0, 0},              // intro
    Section{8, {kC, kG, kAm, kF}, kGroove | kTune, 0x7a11ull, 12},                    // verse
    Section{8, {kF, kG, kC, kAm}, kGroove | kPad | kTune, 0x7a12ull, 24},             // chorus
    Section{4, {kDm, kEm, kF, kG}, kHats | kPad | kArp | kRiser, 0, 0},               // break
    Section{8, {kF, kG, kEm, kAm}, kGroove | kPad | kArp | kTune, 0x7a13ull, 24, 2},  // last chorus
};

// 96 beats a minute, 24 bars: one minute, unhurried.
constexpr Style kCalm{.beat = 60.0f / 96.0f,
                      .kickGain = 0.4f,
                      .bassGain = 0.3f,
                      .padGain = 0.12f,
                      .tuneGain = 0.16f,
                      .tuneWave = Wave::Triangle,
                      .hatGain = 0.06f};
constexpr std::array kCalmSections{
    Section{8, {kC, kAm, kF, kG}, kPad | kArp | kBass, 0, 0},                             // opening
    Section{8, {kF, kG, kEm, kAm}, kPad | kBass | kKick | kHats | kTune, 0x5e21ull, 12},  // tune
    Section{8, {kDm, kG, kC, kAm}, kArp | kBass | kKick | kTune, 0x5e22ull, 24},          // lighter close
};

constexpr float Seconds(std::span<const Section> sections, const Style& style) {
    int bars = 0;
    for (const Section& section : sections) bars += section.bars;
    return 4.0f * style.beat * static_cast<float>(bars);
}
static_assert(Seconds(kDrivingSections, kDriving) == kDrivingMusicSeconds);
static_assert(Seconds(kCalmSections, kCalm) == kCalmMusicSeconds);

}  // namespace

void MusicLoop(Sketch& s, int) { Play(s, kDrivingSections, kDriving); }
void MenuMusicLoop(Sketch& s, int) { Play(s, kCalmSections, kCalm); }

}  // namespace SoundDrawings
