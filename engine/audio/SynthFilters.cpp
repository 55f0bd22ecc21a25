/*
 * Sample-by-sample building blocks for generated sound: two recursive filters and a noise
 * generator, each carrying its state from one call to the next. Tuning replaces coefficients but
 * leaves the filter memory alone, so a cutoff can move in mid-sound without a restart. Samples
 * must therefore go through one filter object in order, with a separate object for each sound.
 */
#include "engine/audio/SynthFilters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

void Biquad::Tune(Kind kind, float hz, float q, int sampleRate) {
    const double nyquist = 0.5 * sampleRate;
    // The upper limit keeps w short of pi, where sin(w), and alpha with it, would shrink to
    // nothing. At 48000 samples per second the ceiling is 24000 * 0.95 = 22800 Hz.
    const double f = std::clamp(static_cast<double>(hz), 10.0, nyquist * 0.95);
    const double w = 2.0 * std::numbers::pi * f / sampleRate;
    const double alpha = std::sin(w) / (2.0 * std::max(0.1, static_cast<double>(q)));
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    switch (kind) {
        case Kind::LowPass:
            b0_ = (1.0 - c) / 2.0;
            b1_ = 1.0 - c;
            b2_ = b0_;
            break;
        case Kind::HighPass:
            b0_ = (1.0 + c) / 2.0;
            b1_ = -(1.0 + c);
            b2_ = b0_;
            break;
        case Kind::BandPass:  // peak gain 1 at the centre
            b0_ = alpha;
            b1_ = 0.0;
            b2_ = -alpha;
            break;
    }
    // Dividing through by a0 lets Process assume a leading feedback coefficient of 1.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2.0 * c / a0;
    a2_ = (1.0 - alpha) / a0;
}

float Biquad::Process(float in) {
    const double y = b0_ * in + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = in;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void OnePoleLowPass::Tune(float hz, int sampleRate) {
    const double f = std::clamp(static_cast<double>(hz), 1.0, 0.5 * sampleRate);
    // k_ is the share of the gap to the input closed per sample. It stays below 1: at the highest
    // cutoff it is 1 - e^-pi, about 0.957.
    k_ = 1.0 - std::exp(-2.0 * std::numbers::pi * f / sampleRate);
}

float OnePoleLowPass::Process(float in) {
    state_ += k_ * (in - state_);
    return static_cast<float>(state_);
}

NoiseSource::NoiseSource(unsigned long long seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // Shifts and xors can never leave zero, so a zero state would give the same output for ever.
    if (state_ == 0) state_ = 1;
}

float NoiseSource::Next() {
    // xorshift64*: fast, and good enough that no pattern can be heard.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const unsigned long long r = state_ * 0x2545F4914F6CDD1Dull;
    // The shift keeps 53 bits, so the quotient runs from 0 to just under 2. Narrowing to float can
    // round the top value up to exactly 1.
    return static_cast<float>(static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0);  // 2^52
}

}  // namespace engine::synth
