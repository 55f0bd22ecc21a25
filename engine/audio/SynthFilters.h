#pragma once

namespace engine::synth {

// Second-order filter on the audio cookbook's formulas. Coefficients are cheap to set, so a
// sweeping sound re-tunes it every few samples.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    // `hz` is clamped below the Nyquist frequency; `q` below 0.1 becomes 0.1.
    void Tune(Kind kind, float hz, float q, int sampleRate);
    float Process(float in);

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// First-order low-pass: a gentle roll-off that takes the edge off bright waves.
class OnePoleLowPass {
public:
    void Tune(float hz, int sampleRate);
    float Process(float in);

private:
    double k_ = 1.0;
    double state_ = 0.0;
};

// White noise in [-1, 1] from a seed: the same seed gives the same hiss on every machine.
class NoiseSource {
public:
    explicit NoiseSource(unsigned long long seed);
    float Next();

private:
    unsigned long long state_;
};

}  // namespace engine::synth
