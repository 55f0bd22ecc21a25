#include <utility>

#include "content/sounds/SoundDrawings.h"

using namespace engine::synth;
using Filter = NoiseHit::Filter;

namespace SoundDrawings {
namespace {

// A brass note: a saw softened towards its pitch, swelling a little.
Note Brass(float start, float seconds, float hz, float gain, float release) {
    return Note{.start = start,
                .seconds = seconds,
                .hz = hz,
                .wave = Wave::Saw,
                .gain = gain,
                .envelope = {.attack = 0.015f, .decay = 0.12f, .sustain = 0.75f, .release = release},
                .brightness = 3.0f};
}

// The win: a rising major arpeggio to the octave, held with vibrato over its chord. `root` is the
// key's first note (C5 for the girl, a fourth lower for the boy).
void Fanfare(Sketch& s, float root) {
    constexpr float steps[] = {1.0f, 1.259921f, 1.498307f};  // root, major third, fifth
    for (int i = 0; i < 3; ++i) s.Add(Brass(0.15f * static_cast<float>(i), 0.17f, root * steps[i], 0.8f, 0.04f));
    Note top = Brass(0.45f, 1.0f, root * 2.0f, 1.0f, 0.35f);
    top.vibratoHz = 5.5f;
    top.vibratoDepth = 0.008f;
    s.Add(top);
    for (float step : {steps[1], steps[2]}) s.Add(Brass(0.45f, 1.0f, root * step, 0.35f, 0.35f));
}

}  // namespace

void GirlFanfare(Sketch& s, int) { Fanfare(s, 523.25f); }
void BoyFanfare(Sketch& s, int) { Fanfare(s, 392.0f); }

// The loss: four drooping notes, the last one wobbling down.
void LoseSting(Sketch& s, int) {
    constexpr float notes[] = {392.0f, 370.0f, 349.2f};
    for (int i = 0; i < 3; ++i) s.Add(Brass(0.32f * static_cast<float>(i), 0.3f, notes[i], 0.8f, 0.05f));
    Note last = Brass(0.96f, 0.85f, 329.6f, 0.9f, 0.3f);
    last.toHz = 300.0f;
    last.vibratoHz = 4.5f;
    last.vibratoDepth = 0.03f;
    s.Add(last);
}

// The title: a thump, a quick climb up the C major chord to a held top C over its chord, and a
// shimmer of bright noise as it lands, fading out before the loading screen is done.
void TitleSting(Sketch& s, int) {
    s.Add(Note{
        .seconds = 0.35f, .hz = 110.0f, .toHz = 48.0f, .gain = 0.9f, .envelope = {.attack = 0.002f, .decay = 0.09f}});
    constexpr float climb[] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i) s.Add(Brass(0.1f * static_cast<float>(i), 0.13f, climb[i], 0.7f, 0.03f));
    Note top = Brass(0.3f, 1.6f, 1046.5f, 0.9f, 0.9f);
    top.vibratoHz = 5.5f;
    top.vibratoDepth = 0.006f;
    s.Add(top);
    for (float hz : climb) s.Add(Brass(0.3f, 1.6f, hz, 0.3f, 0.9f));
    s.Add(Note{.start = 0.3f,
               .seconds = 1.5f,
               .hz = 130.81f,
               .wave = Wave::Triangle,
               .gain = 0.6f,
               .envelope = {.attack = 0.005f, .decay = 0.5f, .sustain = 0.3f, .release = 0.8f}});
    s.Add(NoiseHit{.start = 0.3f,
                   .seconds = 1.2f,
                   .gain = 0.25f,
                   .envelope = {.attack = 0.004f, .decay = 0.35f, .release = 0.5f},
                   .filter = Filter::HighPass,
                   .hz = 6000.0f});
}

// An upgrade bought: two bell notes a fifth apart, rising.
void UpgradeChime(Sketch& s, int) {
    for (const auto& [start, hz] : {std::pair{0.0f, 1318.5f}, std::pair{0.09f, 1975.5f}}) {
        s.Add(Note{.start = start, .seconds = 0.3f, .hz = hz, .envelope = {.attack = 0.002f, .decay = 0.09f}});
        s.Add(Note{.start = start,
                   .seconds = 0.2f,
                   .hz = hz * 2.0f,
                   .gain = 0.25f,
                   .envelope = {.attack = 0.002f, .decay = 0.04f}});
    }
}

// Any other button: a short dry tick.
void ButtonClick(Sketch& s, int) {
    s.Add(NoiseHit{.seconds = 0.012f,
                   .envelope = {.attack = 0.0005f, .decay = 0.003f},
                   .filter = Filter::HighPass,
                   .hz = 2000.0f});
    s.Add(Note{.seconds = 0.04f, .hz = 1800.0f, .gain = 0.5f, .envelope = {.attack = 0.0005f, .decay = 0.008f}});
}

}  // namespace SoundDrawings
