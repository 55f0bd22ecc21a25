#include "content/sounds/SoundDrawings.h"
#include "engine/core/ContentRandom.h"

using namespace engine::synth;
using Filter = NoiseHit::Filter;

namespace SoundDrawings {

// A burger: a round bubble pop that jumps up in pitch, with a sparkle on top.
void PickupPop(Sketch& s, int) {
    s.Add(Note{.seconds = 0.09f, .hz = 260.0f, .toHz = 1100.0f, .envelope = {.attack = 0.002f, .decay = 0.035f}});
    s.Add(Note{.start = 0.03f,
               .seconds = 0.12f,
               .hz = 1250.0f,
               .toHz = 1500.0f,
               .gain = 0.45f,
               .envelope = {.attack = 0.003f, .decay = 0.04f}});
    s.Add(NoiseHit{.seconds = 0.012f,
                   .gain = 0.25f,
                   .envelope = {.attack = 0.001f, .decay = 0.004f},
                   .filter = Filter::HighPass,
                   .hz = 3000.0f});
}

// A cucumber: a quick run of bright cracks over a short watery body.
void CucumberCrunch(Sketch& s, int) {
    constexpr float starts[] = {0.0f, 0.035f, 0.08f, 0.115f, 0.16f, 0.2f};
    constexpr float bands[] = {3200.0f, 2400.0f, 3900.0f, 2000.0f, 3000.0f, 2600.0f};
    for (int i = 0; i < 6; ++i)
        s.Add(NoiseHit{.start = starts[i],
                       .seconds = 0.045f,
                       .gain = 1.0f - 0.12f * static_cast<float>(i),
                       .envelope = {.attack = 0.001f, .decay = 0.012f},
                       .filter = Filter::BandPass,
                       .hz = bands[i],
                       .q = 1.3f});
    s.Add(NoiseHit{.seconds = 0.22f,
                   .gain = 0.3f,
                   .envelope = {.attack = 0.002f, .decay = 0.06f},
                   .filter = Filter::LowPass,
                   .hz = 700.0f});
}

// A cucumber wall: a heavier crunch over a dull thud.
void WallCrunch(Sketch& s, int) {
    s.Add(Note{.seconds = 0.32f, .hz = 120.0f, .toHz = 48.0f, .envelope = {.attack = 0.002f, .decay = 0.08f}});
    for (int i = 0; i < 9; ++i) {
        const float at = 0.02f + 0.042f * static_cast<float>(i);
        s.Add(NoiseHit{.start = at,
                       .seconds = 0.05f,
                       .gain = 0.9f - 0.07f * static_cast<float>(i),
                       .envelope = {.attack = 0.001f, .decay = 0.015f},
                       .filter = Filter::BandPass,
                       .hz = 1300.0f + 220.0f * static_cast<float>(i % 4),
                       .q = 1.1f});
    }
}

// A block: a dull body blow, low and short.
void HitThud(Sketch& s, int) {
    s.Add(Note{.seconds = 0.28f, .hz = 150.0f, .toHz = 45.0f, .envelope = {.attack = 0.002f, .decay = 0.07f}});
    s.Add(NoiseHit{.seconds = 0.09f,
                   .gain = 0.6f,
                   .envelope = {.attack = 0.001f, .decay = 0.02f},
                   .filter = Filter::LowPass,
                   .hz = 800.0f});
}

// A small jump: air rushing past, its band climbing, with a soft spring under it.
void JumpWhoosh(Sketch& s, int) {
    s.Add(NoiseHit{.seconds = 0.4f,
                   .envelope = {.attack = 0.12f, .decay = 0.15f, .sustain = 0.3f, .release = 0.15f},
                   .filter = Filter::BandPass,
                   .hz = 500.0f,
                   .toHz = 2600.0f,
                   .q = 1.5f});
    s.Add(Note{.seconds = 0.3f,
               .hz = 300.0f,
               .toHz = 620.0f,
               .gain = 0.12f,
               .envelope = {.attack = 0.02f, .decay = 0.1f, .release = 0.08f}});
}

// A big jump pad: a long rising rush and a spring's boing.
void BigJumpWhoosh(Sketch& s, int) {
    s.Add(NoiseHit{.seconds = 0.9f,
                   .envelope = {.attack = 0.25f, .decay = 0.3f, .sustain = 0.4f, .release = 0.3f},
                   .filter = Filter::BandPass,
                   .hz = 300.0f,
                   .toHz = 3500.0f,
                   .q = 1.0f});
    s.Add(Note{.seconds = 0.8f,
               .hz = 200.0f,
               .toHz = 800.0f,
               .gain = 0.22f,
               .envelope = {.attack = 0.05f, .decay = 0.4f, .release = 0.2f}});
    s.Add(Note{.seconds = 0.35f,
               .hz = 150.0f,
               .toHz = 300.0f,
               .wave = Wave::Triangle,
               .gain = 0.3f,
               .envelope = {.attack = 0.003f, .decay = 0.1f},
               .vibratoHz = 18.0f,
               .vibratoDepth = 0.05f});
}

// A pole: a metal clang and the swing's falling rush.
void PoleSwing(Sketch& s, int) {
    s.Add(NoiseHit{.seconds = 0.55f,
                   .envelope = {.attack = 0.08f, .decay = 0.2f, .sustain = 0.2f, .release = 0.15f},
                   .filter = Filter::BandPass,
                   .hz = 1800.0f,
                   .toHz = 600.0f,
                   .q = 2.0f});
    s.Add(Note{.seconds = 0.4f,
               .hz = 660.0f,
               .wave = Wave::Triangle,
               .gain = 0.35f,
               .envelope = {.attack = 0.001f, .decay = 0.09f}});
    s.Add(Note{.seconds = 0.3f, .hz = 1570.0f, .gain = 0.2f, .envelope = {.attack = 0.001f, .decay = 0.06f}});
}

// The treadmill's loop: a motor's low buzz and the belt's rattle, joined without a seam.
// 55 Hz and 110 Hz fill a one-second loop with whole cycles.
void TreadmillHum(Sketch& s, int) {
    const float whole = s.seconds();
    const Envelope steady{.attack = 0.0f, .decay = 0.0f, .sustain = 1.0f, .release = 0.0f};
    s.Add(Note{.seconds = whole, .hz = 55.0f, .wave = Wave::Saw, .envelope = steady, .brightness = 4.0f});
    s.Add(
        Note{.seconds = whole, .hz = 110.0f, .wave = Wave::Saw, .gain = 0.3f, .envelope = steady, .brightness = 3.0f});
    for (int i = 0; i < 8; ++i)
        s.Add(NoiseHit{.start = 0.125f * static_cast<float>(i),
                       .seconds = 0.04f,
                       .gain = 0.35f,
                       .envelope = {.attack = 0.002f, .decay = 0.01f},
                       .filter = Filter::BandPass,
                       .hz = 900.0f,
                       .q = 2.0f});
}

// Stepping on the treadmill: its motor spinning up.
void TreadmillWhirr(Sketch& s, int) {
    s.Add(Note{.seconds = 0.6f,
               .hz = 80.0f,
               .toHz = 220.0f,
               .wave = Wave::Square,
               .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.8f, .release = 0.15f},
               .brightness = 3.0f});
    s.Add(NoiseHit{.seconds = 0.6f,
                   .gain = 0.3f,
                   .envelope = {.attack = 0.05f, .decay = 0.3f, .release = 0.15f},
                   .filter = Filter::BandPass,
                   .hz = 1200.0f,
                   .toHz = 2400.0f,
                   .q = 3.0f});
}

// A glass wall: a bright hiss with high shards ringing out.
void GlassBreak(Sketch& s, int variant) {
    s.Add(NoiseHit{.seconds = 0.5f,
                   .gain = 0.8f,
                   .envelope = {.attack = 0.001f, .decay = 0.12f},
                   .filter = Filter::HighPass,
                   .hz = 3500.0f});
    engine::ContentRandom r(0x61a55ull + static_cast<unsigned>(variant));
    for (int i = 0; i < 9; ++i)
        s.Add(Note{.start = r.Range(0.0f, 0.35f),
                   .seconds = 0.3f,
                   .hz = r.Range(2500.0f, 7000.0f),
                   .gain = 0.35f,
                   .envelope = {.attack = 0.001f, .decay = 0.05f}});
}

}  // namespace SoundDrawings
