/*
 * Draws a sound by summing notes and noise hits into one buffer of samples and then scaling it.
 * Each Add turns start and length into sample positions, runs a wave or noise through its filters
 * one sample at a time, applies gain and envelope, and hands the result to Mix. Overlapping sounds
 * add up, so levels may pass 1 until Finish scales them. Finish comes last, because it moves the
 * buffer out.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Filters sweeping with a sound are re-tuned this often (samples): often enough to be smooth.
constexpr std::size_t kRetuneEvery = 32;

// One cycle of each wave at `phase` in [0, 1).
double Waveform(Wave wave, double phase) {
    // Triangle and saw both start at -1: the triangle reaches 1 at phase 0.5 and falls back, while
    // the saw climbs all the way and drops at the wrap.
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0;
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
    }
    return 0.0;
}

// The pitch at `fraction` of a glide from `from` to `to`.
double Glide(double from, double to, double fraction) {
    // Equal steps of `fraction` multiply the pitch by equal ratios: halfway from 400 to 800 Hz is
    // about 566 Hz, not 600.
    if (to <= 0.0 || to == from) return from;
    return from * std::pow(to / from, fraction);
}

Biquad::Kind FilterKind(NoiseHit::Filter f) {
    switch (f) {
        case NoiseHit::Filter::HighPass:
            return Biquad::Kind::HighPass;
        case NoiseHit::Filter::BandPass:
            return Biquad::Kind::BandPass;
        // None also lands here, but Add tunes the filter only when there is one.
        default:
            return Biquad::Kind::LowPass;
    }
}

}  // namespace

std::size_t SampleCount(float seconds, int rate) {
    // Written as a negation so that NaN gives 0 as well.
    if (!(seconds > 0.0f)) return 0;
    return static_cast<std::size_t>(std::round(static_cast<double>(seconds) * rate));
}

float Envelope::At(float t, float seconds) const {
    // With the default envelope and a 0.2 s note, the level at 0.105 s is exp(-1), about 0.37. At
    // 0.19 s it is exp(-1.85), about 0.16, halved to 0.08 because half of the release is left. An
    // attack of 0 skips the division, and a decay of 0 holds the level at 1 whatever `sustain`
    // says.
    if (t < 0.0f || t >= seconds) return 0.0f;
    float level = 1.0f;
    if (t < attack) {
        level = t / attack;
    } else if (decay > 0.0f) {
        level = sustain + (1.0f - sustain) * std::exp(-(t - attack) / decay);
    }
    const float left = seconds - t;
    if (release > 0.0f && left < release) level *= left / release;
    return level;
}

Sketch::Sketch(int sampleRate, std::size_t sampleCount, std::uint64_t seed, bool wrap)
    : rate_(sampleRate), out_(sampleCount, 0.0f), seed_(seed), wrap_(wrap) {}

float Sketch::seconds() const { return static_cast<float>(out_.size()) / static_cast<float>(rate_); }

std::size_t Sketch::SampleAt(float seconds) const {
    // A start before the clip is moved to sample 0, as a negative value must not reach the
    // unsigned cast.
    return static_cast<std::size_t>(std::max(0.0, std::round(static_cast<double>(seconds) * rate_)));
}

void Sketch::Mix(std::size_t index, float value) {
    if (out_.empty()) return;
    // In a wrapped clip of 1000 samples, index 1010 adds to sample 10; otherwise it is dropped.
    if (wrap_)
        out_[index % out_.size()] += value;
    else if (index < out_.size())
        out_[index] += value;
}

void Sketch::Add(const Note& n) {
    const std::size_t first = SampleAt(n.start);
    const std::size_t count = SampleCount(n.seconds, rate_);
    if (!wrap_ && first >= out_.size()) return;
    OnePoleLowPass tone;
    std::array<Biquad, 2> vowel;
    const bool voiced = n.formants[0] > 0.0f;
    for (std::size_t k = 0; k < vowel.size(); ++k)
        if (n.formants[k] > 0.0f) vowel[k].Tune(Biquad::Kind::BandPass, n.formants[k], 6.0f, rate_);
    // Two cycles through the filters first, so they start settled: a loop's end then meets its
    // start without a click.
    if (n.brightness > 0.0f) tone.Tune(n.hz * n.brightness, rate_);
    if ((n.brightness > 0.0f || voiced) && n.hz > 0.0f) {
        // At 48000 samples a second, 440 Hz settles over 218 samples; the cap of 2048 bounds the
        // work for very low pitches. The output of this pass is thrown away, and only the filters'
        // state is kept.
        const std::size_t settle = std::min<std::size_t>(2048, static_cast<std::size_t>(2.0 * rate_ / n.hz));
        double warm = 0.0;
        for (std::size_t i = 0; i < settle; ++i, warm -= std::floor(warm)) {
            double v = Waveform(n.wave, warm);
            warm += static_cast<double>(n.hz) / rate_;
            if (n.brightness > 0.0f) v = tone.Process(static_cast<float>(v));
            for (std::size_t k = 0; k < vowel.size(); ++k)
                if (n.formants[k] > 0.0f) vowel[k].Process(static_cast<float>(v));
        }
    }
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Dividing by `count - 1` puts the last sample exactly on the target pitch; a single
        // sample stays at the start pitch.
        const double fraction = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        double hz = Glide(n.hz, n.toHz, fraction);
        if (n.vibratoDepth > 0.0f) hz *= 1.0 + n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t);
        if (n.brightness > 0.0f && i % kRetuneEvery == 0) tone.Tune(static_cast<float>(hz * n.brightness), rate_);
        double v = Waveform(n.wave, phase);
        // The phase is summed step by step rather than computed from `t`, so a changing pitch
        // bends the wave without a jump. Taking off the whole part keeps it in [0, 1), as Waveform
        // expects.
        phase += hz / rate_;
        phase -= std::floor(phase);
        if (n.brightness > 0.0f) v = tone.Process(static_cast<float>(v));
        if (voiced) {
            double sum = 0.0;
            for (std::size_t k = 0; k < vowel.size(); ++k)
                if (n.formants[k] > 0.0f) sum += vowel[k].Process(static_cast<float>(v));
            v = sum * 2.0;
        }
        Mix(first + i, static_cast<float>(v * n.gain * n.envelope.At(static_cast<float>(t), n.seconds)));
    }
}

// The noise stream depends on the clip's seed and on how many hits were added before this one, so
// the same hits in the same order give the same samples.
void Sketch::Add(const NoiseHit& h) {
    const std::size_t first = SampleAt(h.start);
    const std::size_t count = SampleCount(h.seconds, rate_);
    if (!wrap_ && first >= out_.size()) return;
    // Each hit has its own stream, so adding a hit never changes the hiss of another.
    NoiseSource noise(seed_ * 1000003ull + ++hits_);
    Biquad filter;
    for (std::size_t i = 0; i < count; ++i) {
        const double fraction = count > 1 ? static_cast<double>(i) / static_cast<double>(count - 1) : 0.0;
        // The test holds at sample 0, so the filter is tuned before it processes anything.
        if (h.filter != NoiseHit::Filter::None && i % kRetuneEvery == 0)
            filter.Tune(FilterKind(h.filter), static_cast<float>(Glide(h.hz, h.toHz, fraction)), h.q, rate_);
        float v = noise.Next();
        if (h.filter != NoiseHit::Filter::None) v = filter.Process(v);
        const float t = static_cast<float>(i) / static_cast<float>(rate_);
        Mix(first + i, v * h.gain * h.envelope.At(t, h.seconds));
    }
}

std::vector<float> Sketch::Finish(float peak) {
    float loudest = 0.0f;
    for (float v : out_) loudest = std::max(loudest, std::abs(v));
    // A silent clip is left as it is, which avoids a division by zero. Quiet clips are scaled up
    // as well as loud ones down: a loudest sample of 2 with a `peak` of 0.8 multiplies everything
    // by 0.4.
    if (loudest > 0.0f) {
        const float k = peak / loudest;
        for (float& v : out_) v *= k;
    }
    return std::move(out_);
}

}  // namespace engine::synth
