/*
 * Synthesises short sounds from a name's hash. Generate picks a kind and works out the clip's
 * length from the first random draws, then hands the clip a function that restarts the stream from
 * the same hash, makes the samples and levels them. The planned length and the synthesis must
 * therefore draw the same values in the same order. Tone skips all this and computes its sine at
 * once.
 */
#include "engine/audio/AudioClipGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/ContentRandom.h"
#include "engine/core/StableHash.h"

namespace engine {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

int SupportedRate(int rate) { return rate == 44100 ? 44100 : AudioClipGenerator::kDefaultSampleRate; }

std::size_t SampleCount(float seconds, int rate) {
    // Rounds to the nearest whole sample, with negative lengths giving 0: 0.1 s at 22050 is 2205
    // samples.
    return static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * rate)));
}

// Fast attack, exponential decay, and a short fade at the very end so no clip ends in a click.
double Envelope(std::size_t i, std::size_t n, int rate, double decay) {
    const double t = static_cast<double>(i) / rate;
    // At 22050 the attack rises over about 88 samples and the tail falls over about the last 132;
    // the final sample, where n - i is 1, is scaled to under 0.01.
    const double attack = std::min(1.0, t / 0.004);
    const double tail = std::min(1.0, static_cast<double>(n - i) / (0.006 * rate));
    return attack * std::exp(-decay * t) * tail;
}

// Scales the loudest sample to `peak`, so every generated sound sits at the same level.
void Normalise(std::vector<float>& s, float peak) {
    float loudest = 0.0f;
    for (float v : s) loudest = std::max(loudest, std::abs(v));
    // An empty or silent clip stays as it is, since there is no peak to divide by.
    if (loudest <= 0.0f) return;
    const float k = peak / loudest;
    for (float& v : s) v *= k;
}

std::vector<float> Beep(ContentRandom& r, int rate) {
    // The length has to stay the first draw, because PlannedSampleCount repeats just that one.
    // Reordering the later draws would change how beeps sound.
    const float seconds = r.Range(0.10f, 0.35f);
    const double freq = r.Range(330.0f, 1320.0f);
    const double harmonic = r.Range(0.0f, 0.5f);  // brightness
    const double decay = r.Range(4.0f, 14.0f);
    const std::size_t n = SampleCount(seconds, rate);
    std::vector<float> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double phase = kTwoPi * freq * static_cast<double>(i) / rate;
        const double v = std::sin(phase) + harmonic * std::sin(3.0 * phase) / 3.0;
        s[i] = static_cast<float>(v * Envelope(i, n, rate, decay));
    }
    return s;
}

std::vector<float> Noise(ContentRandom& r, int rate) {
    const float seconds = r.Range(0.15f, 0.5f);
    // One-pole low-pass: a low coefficient gives a dull thud, a high one a hiss.
    const double smooth = r.Range(0.05f, 0.6f);
    const double decay = r.Range(3.0f, 10.0f);
    const std::size_t n = SampleCount(seconds, rate);
    std::vector<float> s(n);
    double state = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double white = r.Unit() * 2.0 - 1.0;
        // Moves a fraction of the way to each new random value: from 0, with smooth at 0.05 and
        // two values of 1, state becomes 0.05 and then 0.0975.
        state += smooth * (white - state);
        s[i] = static_cast<float>(state * Envelope(i, n, rate, decay));
    }
    return s;
}

std::vector<float> Sweep(ContentRandom& r, int rate) {
    const float seconds = r.Range(0.2f, 0.6f);
    double from = r.Range(200.0f, 900.0f);
    double to = from * r.Range(1.5f, 3.0f);
    if (r.Unit() < 0.4f) std::swap(from, to);  // some fall instead of rise
    const double decay = r.Range(1.0f, 5.0f);
    const std::size_t n = SampleCount(seconds, rate);
    std::vector<float> s(n);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Reaches exactly 1 on the last sample; a single-sample clip has no span to divide by.
        const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        // Exponential glide sounds even to the ear.
        const double freq = from * std::pow(to / from, t);
        // The phase is summed step by step because the frequency changes; computing it from i and
        // the current freq would pull the pitch away from the glide.
        phase += kTwoPi * freq / rate;
        s[i] = static_cast<float>(std::sin(phase) * Envelope(i, n, rate, decay));
    }
    return s;
}

std::vector<float> Notes(ContentRandom& r, int rate) {
    const int count = 2 + static_cast<int>(r.Next() % 3);
    const float noteSeconds = r.Range(0.07f, 0.14f);
    double freq = r.Range(300.0f, 700.0f);
    // Steps of a major third or a fourth keep the little tunes cheerful.
    const double step = r.Unit() < 0.5f ? 1.25992 : 1.33484;
    const std::size_t perNote = SampleCount(noteSeconds, rate);
    std::vector<float> s;
    s.reserve(perNote * static_cast<std::size_t>(count));
    // Each note restarts its phase and envelope. Starting at 440 with the 1.25992 step, three
    // notes sound at 440, 554.4 and 698.5.
    for (int k = 0; k < count; ++k, freq *= step) {
        for (std::size_t i = 0; i < perNote; ++i) {
            const double phase = kTwoPi * freq * static_cast<double>(i) / rate;
            const double square = std::sin(phase) + std::sin(3.0 * phase) / 3.0 + std::sin(5.0 * phase) / 5.0;
            s.push_back(static_cast<float>(square * Envelope(i, perNote, rate, 6.0)));
        }
    }
    return s;
}

// The length each kind draws first, repeated on a copy of the stream so no sample is made.
std::size_t PlannedSampleCount(AudioClipGenerator::Kind kind, ContentRandom r, int rate) {
    switch (kind) {
        case AudioClipGenerator::Kind::Beep:
            return SampleCount(r.Range(0.10f, 0.35f), rate);
        case AudioClipGenerator::Kind::Noise:
            return SampleCount(r.Range(0.15f, 0.5f), rate);
        case AudioClipGenerator::Kind::Sweep:
            return SampleCount(r.Range(0.2f, 0.6f), rate);
        case AudioClipGenerator::Kind::Notes: {
            // Count before length, the order in which Notes draws them. A note is rounded before
            // multiplying, as there: three notes of 0.1 s at 22050 make 2205 * 3 = 6615.
            const int count = 2 + static_cast<int>(r.Next() % 3);
            return SampleCount(r.Range(0.07f, 0.14f), rate) * static_cast<std::size_t>(count);
        }
    }
    return 0;
}

}  // namespace

AudioClipGenerator::Kind AudioClipGenerator::KindFor(std::string_view name) {
    // The remainder is the enum's position, so a hash of 10 gives 2, Sweep. Reordering the kinds
    // or changing their number would give existing names other sounds.
    return static_cast<Kind>(StableHash(name) % 4);
}

std::shared_ptr<const AudioClip> AudioClipGenerator::Generate(std::string_view name, int sampleRate) {
    const int rate = SupportedRate(sampleRate);
    const std::uint64_t hash = StableHash(name);
    const Kind kind = KindFor(name);
    // The length comes from the first draws alone; the samples wait until someone listens.
    const std::size_t count = PlannedSampleCount(kind, ContentRandom(hash), rate);
    // Captures the hash and not the name view, whose text may be gone by the time the samples are
    // drawn.
    return std::make_shared<const AudioClip>(std::string(name), rate, count, [kind, hash, rate] {
        ContentRandom random(hash);
        std::vector<float> samples;
        switch (kind) {
            case Kind::Beep:
                samples = Beep(random, rate);
                break;
            case Kind::Noise:
                samples = Noise(random, rate);
                break;
            case Kind::Sweep:
                samples = Sweep(random, rate);
                break;
            case Kind::Notes:
                samples = Notes(random, rate);
                break;
        }
        Normalise(samples, 0.8f);
        return samples;
    });
}

std::shared_ptr<const AudioClip> AudioClipGenerator::Tone(std::string name, float frequency, float seconds,
                                                          int sampleRate) {
    const int rate = SupportedRate(sampleRate);
    const std::size_t n = SampleCount(seconds, rate);
    std::vector<float> s(n);
    // Peaks at 0.5 with no envelope or normalising.
    for (std::size_t i = 0; i < n; ++i)
        s[i] = static_cast<float>(0.5 * std::sin(kTwoPi * frequency * static_cast<double>(i) / rate));
    return std::make_shared<const AudioClip>(std::move(name), rate, std::move(s));
}

}  // namespace engine
