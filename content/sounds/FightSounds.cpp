#include "content/sounds/SoundDrawings.h"
#include "engine/core/ContentRandom.h"

using namespace engine::synth;
using Filter = NoiseHit::Filter;

namespace SoundDrawings {
namespace {

// The last blow: a body slamming into the ring, a boom that sinks below hearing.
void Slam(Sketch& s, float pitch) {
    s.Add(Note{
        .seconds = 0.78f, .hz = 70.0f * pitch, .toHz = 32.0f * pitch, .envelope = {.attack = 0.002f, .decay = 0.2f}});
    s.Add(Note{.seconds = 0.2f,
               .hz = 140.0f * pitch,
               .toHz = 60.0f * pitch,
               .gain = 0.4f,
               .envelope = {.attack = 0.001f, .decay = 0.04f}});
    s.Add(NoiseHit{.seconds = 0.4f,
                   .gain = 0.7f,
                   .envelope = {.attack = 0.001f, .decay = 0.08f},
                   .filter = Filter::LowPass,
                   .hz = 500.0f});
}

}  // namespace

// A blow landing: the crack of the contact, then the body's thump.
void Punch(Sketch& s, int) {
    s.Add(NoiseHit{
        .seconds = 0.03f, .envelope = {.attack = 0.001f, .decay = 0.008f}, .filter = Filter::LowPass, .hz = 2500.0f});
    s.Add(Note{.seconds = 0.25f, .hz = 180.0f, .toHz = 60.0f, .envelope = {.attack = 0.002f, .decay = 0.06f}});
    s.Add(NoiseHit{.seconds = 0.15f,
                   .gain = 0.5f,
                   .envelope = {.attack = 0.002f, .decay = 0.04f},
                   .filter = Filter::BandPass,
                   .hz = 400.0f,
                   .q = 1.0f});
}

// A blow on the bonus object: a hollow wooden knock, pitched by variant.
void WoodKnock(Sketch& s, int variant) {
    constexpr float pitches[] = {420.0f, 520.0f, 610.0f};
    const float hz = pitches[variant % 3];
    s.Add(Note{.seconds = 0.22f, .hz = hz, .wave = Wave::Triangle, .envelope = {.attack = 0.001f, .decay = 0.03f}});
    s.Add(Note{.seconds = 0.15f, .hz = hz * 2.7f, .gain = 0.4f, .envelope = {.attack = 0.001f, .decay = 0.015f}});
    s.Add(NoiseHit{.seconds = 0.03f,
                   .gain = 0.5f,
                   .envelope = {.attack = 0.001f, .decay = 0.008f},
                   .filter = Filter::BandPass,
                   .hz = 900.0f,
                   .q = 3.0f});
}

// The bonus object bursting: a boom, a falling rumble and splinters flying.
void WoodBurst(Sketch& s, int) {
    s.Add(Note{.seconds = 0.9f, .hz = 90.0f, .toHz = 35.0f, .envelope = {.attack = 0.002f, .decay = 0.25f}});
    s.Add(NoiseHit{.seconds = 0.95f,
                   .gain = 0.8f,
                   .envelope = {.attack = 0.002f, .decay = 0.2f},
                   .filter = Filter::LowPass,
                   .hz = 3000.0f,
                   .toHz = 400.0f});
    engine::ContentRandom r(0xb00ull);
    for (int i = 0; i < 8; ++i) {
        const float at = r.Range(0.0f, 0.6f);
        s.Add(NoiseHit{.start = at,
                       .seconds = 0.04f,
                       .gain = 0.6f,
                       .envelope = {.attack = 0.001f, .decay = 0.01f},
                       .filter = Filter::BandPass,
                       .hz = r.Range(700.0f, 1600.0f),
                       .q = 4.0f});
        s.Add(Note{.start = at,
                   .seconds = 0.06f,
                   .hz = r.Range(400.0f, 650.0f),
                   .wave = Wave::Triangle,
                   .gain = 0.3f,
                   .envelope = {.attack = 0.001f, .decay = 0.015f}});
    }
}

void LandingThump(Sketch& s, int) { Slam(s, 1.0f); }
void BoyLandingThump(Sketch& s, int) { Slam(s, 0.9f); }

// The timing bar's loop: a tone swaying up and down with the arrow, ticking as it goes. The sway
// and the ticks repeat exactly once per loop, and 600 Hz gives the loop whole cycles.
void BarSweep(Sketch& s, int) {
    const float whole = s.seconds();
    s.Add(Note{.seconds = whole,
               .hz = 600.0f,
               .wave = Wave::Triangle,
               .gain = 0.5f,
               .envelope = {.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f},
               .vibratoHz = 1.0f / whole,
               .vibratoDepth = 0.25f});
    for (int i = 0; i < 12; ++i)
        s.Add(NoiseHit{.start = whole * static_cast<float>(i) / 12.0f,
                       .seconds = 0.02f,
                       .gain = 0.4f,
                       .envelope = {.attack = 0.001f, .decay = 0.004f},
                       .filter = Filter::BandPass,
                       .hz = 3000.0f,
                       .q = 2.0f});
}

// Stopping the bar: a bright "tock" with a ring.
void BarStop(Sketch& s, int) {
    s.Add(Note{.seconds = 0.2f,
               .hz = 880.0f,
               .wave = Wave::Square,
               .envelope = {.attack = 0.001f, .decay = 0.05f},
               .brightness = 2.0f});
    s.Add(Note{.seconds = 0.28f, .hz = 1320.0f, .gain = 0.5f, .envelope = {.attack = 0.001f, .decay = 0.1f}});
    s.Add(NoiseHit{.seconds = 0.015f,
                   .gain = 0.4f,
                   .envelope = {.attack = 0.001f, .decay = 0.004f},
                   .filter = Filter::HighPass,
                   .hz = 2500.0f});
}

}  // namespace SoundDrawings
