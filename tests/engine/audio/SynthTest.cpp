/*
 * Draws short sounds and measures them instead of comparing them with stored samples. Notes and
 * noise hits are added to a Sketch, Finish returns the samples scaled to a given peak, and the
 * ClipAnalysis helpers estimate pitch, tonality and spectral centre. Bounds are loose where a
 * measurement is an estimate and exact where the result must repeat. The envelope is tested
 * directly, without a sketch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"
#include "tests/support/ClipAnalysis.h"

using namespace engine::synth;
using namespace ClipAnalysis;

namespace {

constexpr int kRate = 22050;

// The seed is fixed, so a noise measurement gives the same result on each run.
std::vector<float> Draw(float seconds, auto&& add, bool wrap = false) {
    Sketch s(kRate, SampleCount(seconds, kRate), 42, wrap);
    add(s);
    return s.Finish(0.8f);
}

}  // namespace

TEST(SynthEnvelope, RisesDecaysTowardsItsSustainAndFadesOut) {
    // With a length of 1 s the release starts at 0.9 s, so 0.95 s gives half of the 0.5 sustain,
    // 0.25. In the attack, 0.005 of 0.01 s gives 0.5.
    const Envelope e{.attack = 0.01f, .decay = 0.05f, .sustain = 0.5f, .release = 0.1f};
    struct Case {
        float t;
        float lo, hi;
    };
    const Case cases[] = {
        {-0.1f, 0.0f, 0.0f},   {0.0f, 0.0f, 0.0f}, {0.005f, 0.49f, 0.51f},  // half way up
        {0.01f, 0.99f, 1.0f},                                               // the top
        {0.3f, 0.5f, 0.52f},                                                // settled on the sustain
        {0.95f, 0.24f, 0.26f},                                              // half way through the release
        {1.0f, 0.0f, 0.0f},    {2.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const float level = e.At(c.t, 1.0f);
        EXPECT_GE(level, c.lo) << c.t;
        EXPECT_LE(level, c.hi) << c.t;
    }
}

TEST(SynthNote, SoundsAtItsPitchAndGlides) {
    const auto steady =
        Draw(0.5f, [](Sketch& s) { s.Add(Note{.seconds = 0.5f, .hz = 440.0f, .envelope = {.sustain = 1.0f}}); });
    EXPECT_NEAR(DominantHz(steady, kRate, 0.1f, 0.3f), 440.0f, 22.0f);
    EXPECT_GT(Tonality(steady, kRate), 0.9f);
    const auto glide = Draw(1.0f, [](Sketch& s) {
        s.Add(Note{.seconds = 1.0f, .hz = 300.0f, .toHz = 1200.0f, .envelope = {.sustain = 1.0f}});
    });
    EXPECT_NEAR(DominantHz(glide, kRate, 0.0f, 0.05f), 300.0f, 40.0f);
    // The square root of 300 times 1200 is 600; a glide linear in Hz would be at 750 here.
    EXPECT_NEAR(DominantHz(glide, kRate, 0.5f, 0.5f), 600.0f, 40.0f)
        << "an even glide: the geometric middle at half time";
    EXPECT_NEAR(DominantHz(glide, kRate, 0.95f, 1.0f), 1150.0f, 80.0f);
}

TEST(SynthNote, WavesAndFormantsShapeTheSpectrum) {
    // Sets the same length and envelope on every note, so only wave, brightness and formants can
    // move the centre.
    auto centroid = [](Note n) {
        n.seconds = 0.4f;
        n.envelope = {.sustain = 1.0f};
        return CentroidHz(Draw(0.4f, [&](Sketch& s) { s.Add(n); }), kRate);
    };
    const float sine = centroid({.hz = 220.0f});
    const float saw = centroid({.hz = 220.0f, .wave = Wave::Saw});
    const float softSaw = centroid({.hz = 220.0f, .wave = Wave::Saw, .brightness = 2.0f});
    const float ee = centroid({.hz = 220.0f, .wave = Wave::Saw, .formants = {320.0f, 2300.0f}});
    const float oh = centroid({.hz = 220.0f, .wave = Wave::Saw, .formants = {500.0f, 900.0f}});
    EXPECT_LT(sine, saw) << "harmonics brighten";
    EXPECT_LT(softSaw, saw) << "the low-pass takes them away";
    EXPECT_GT(ee, oh) << "a high second formant";
}

TEST(SynthNoise, IsNoisyAndItsFiltersMoveItsEnergy) {
    auto centroid = [](NoiseHit::Filter f, float hz, float q = 0.7f) {
        return CentroidHz(
            Draw(0.3f,
                 [&](Sketch& s) {
                     s.Add(NoiseHit{.seconds = 0.3f, .envelope = {.sustain = 1.0f}, .filter = f, .hz = hz, .q = q});
                 }),
            kRate);
    };
    // Unfiltered noise is the counterpart to the steady note above, whose tonality exceeds 0.9.
    const auto white = Draw(0.3f, [](Sketch& s) { s.Add(NoiseHit{.seconds = 0.3f, .envelope = {.sustain = 1.0f}}); });
    EXPECT_LT(Tonality(white, kRate), 0.2f);
    // Even noise at this rate reaches up to 11025 Hz and centres near 5500, so each filter has to
    // pull the centre clearly away from there.
    EXPECT_LT(centroid(NoiseHit::Filter::LowPass, 500.0f), 1500.0f);
    EXPECT_GT(centroid(NoiseHit::Filter::HighPass, 6000.0f), 6000.0f);
    EXPECT_NEAR(centroid(NoiseHit::Filter::BandPass, 2000.0f, 4.0f), 2000.0f, 500.0f);
}

TEST(SynthSketch, IsTheSameForTheSameSeedAndWrapsWhatRunsPastTheEnd) {
    auto hiss = [](std::uint64_t seed) {
        Sketch s(kRate, 1000, seed);
        s.Add(NoiseHit{.seconds = 0.04f});
        return s.Finish(0.8f);
    };
    EXPECT_EQ(hiss(1), hiss(1));
    EXPECT_NE(hiss(1), hiss(2));

    // A note starting just before the end of a wrapping sketch sounds at its start.
    for (bool wrap : {false, true}) {
        // The note lasts until 0.55 s, 0.05 s past the end. Wrapped, that tail covers about the
        // first 1100 samples, so the 400 searched below lie inside it.
        const auto s = Draw(
            0.5f, [](Sketch& k) { k.Add(Note{.start = 0.45f, .seconds = 0.1f, .hz = 440.0f}); }, wrap);
        float head = 0.0f;
        for (std::size_t i = 0; i < 400; ++i) head = std::max(head, std::abs(s[i]));
        // Checks both ways: sound at the start with wrapping, silence without.
        EXPECT_EQ(head > 0.01f, wrap) << wrap;
        EXPECT_NEAR(Peak(s), 0.8f, 1e-5f);
    }
    // There is no peak to scale by here, so Finish must return plain zeros.
    Sketch silent(kRate, 100, 1);
    EXPECT_EQ(silent.Finish(0.8f), std::vector<float>(100, 0.0f)) << "silence stays silent";
}
