/*
 * Draws the human voices as saw-wave notes passed through pairs of vowel resonances. Grunts and
 * cheers each share one helper, which the girl and the boy call with their own base pitch and
 * which turns the variant into a vowel and a small pitch shift. The exclamations and the crowd
 * ignore the variant: they set notes one after another as syllables, or pile them up at scattered
 * pitches and starts.
 */
#include <array>

#include "content/sounds/SoundDrawings.h"
#include "engine/core/ContentRandom.h"

using namespace engine::synth;
using Filter = NoiseHit::Filter;

namespace SoundDrawings {
namespace {

// Vowel resonances (first two formants, Hz) of the sounds the voices make.
constexpr std::array<float, 2> kAh{750.0f, 1200.0f};
constexpr std::array<float, 2> kEh{550.0f, 1800.0f};
constexpr std::array<float, 2> kOh{500.0f, 900.0f};
constexpr std::array<float, 2> kEe{320.0f, 2300.0f};
// Grunt indexes this by variant, so the order decides which number gives which vowel.
constexpr std::array<std::array<float, 2>, 3> kGruntVowels{kAh, kEh, kOh};

// A short effort sound with a breath: "hah", "heh", "hoh" by variant, falling as it ends.
void Grunt(Sketch& s, int variant, float hz) {
    // Both the vowel and the pitch repeat every three variants. Variant 4 of the girl's grunt
    // takes kEh at 310 * 1.06 = 328.6 Hz and falls to about 256 Hz.
    const auto vowel = kGruntVowels[static_cast<std::size_t>(variant) % kGruntVowels.size()];
    const float pitch = hz * (1.0f + 0.06f * static_cast<float>(variant % 3));
    s.Add(Note{.seconds = 0.28f,
               .hz = pitch,
               .toHz = pitch * 0.78f,
               .wave = Wave::Saw,
               .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.2f, .release = 0.08f},
               .formants = vowel});
    // The breath is kept faint, at 0.08 gain, and is shorter than the note, so it colours the
    // onset without covering the vowel.
    s.Add(NoiseHit{.seconds = 0.2f,
                   .gain = 0.08f,
                   .envelope = {.attack = 0.01f, .decay = 0.06f},
                   .filter = Filter::BandPass,
                   .hz = 1500.0f,
                   .q = 1.0f});
}

// A happy "yay" that rises, with a singer's vibrato.
void Yay(Sketch& s, int variant, float hz) {
    // Pitch cycles every three variants and the vowel every two, so six variants pass before a
    // cheer's note repeats. For the girl, variant 5 starts at 360 * 1.1 = 396 Hz on kEh and rises
    // to about 574 Hz.
    const float pitch = hz * (1.0f + 0.05f * static_cast<float>(variant % 3));
    s.Add(Note{.seconds = 0.48f,
               .hz = pitch,
               .toHz = pitch * 1.45f,
               .wave = Wave::Saw,
               .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.6f, .release = 0.15f},
               .vibratoHz = 6.0f,
               .vibratoDepth = 0.02f,
               .formants = variant % 2 ? kEh : kAh});
}

}  // namespace

// The girl's base pitches lie roughly an octave above the boy's, in the grunts and in the cheers.
void GirlGrunt(Sketch& s, int variant) { Grunt(s, variant, 310.0f); }
void BoyGrunt(Sketch& s, int variant) { Grunt(s, variant, 150.0f); }
void GirlCheer(Sketch& s, int variant) { Yay(s, variant, 360.0f); }
void BoyCheer(Sketch& s, int variant) { Yay(s, variant, 185.0f); }

// "Wow": the mouth opening from "oo" to "ah" as the pitch swoops up and back.
void Wow(Sketch& s, int) {
    // The two halves must meet at 0.35 s without a dip: this one ends at 340 Hz with no release,
    // and the next starts there at 340 Hz with no attack. Change the length, end pitch or envelope
    // of one and the other has to follow.
    s.Add(Note{.seconds = 0.35f,
               .hz = 220.0f,
               .toHz = 340.0f,
               .wave = Wave::Saw,
               .envelope = {.attack = 0.05f, .decay = 0.3f, .sustain = 0.8f, .release = 0.0f},
               .formants = kOh});
    s.Add(Note{.start = 0.35f,
               .seconds = 0.35f,
               .hz = 340.0f,
               .toHz = 260.0f,
               .wave = Wave::Saw,
               .envelope = {.attack = 0.0f, .decay = 0.2f, .sustain = 0.7f, .release = 0.2f},
               .vibratoHz = 5.5f,
               .vibratoDepth = 0.02f,
               .formants = kAh});
}

// "I like it!": three syllables, the last one lifted.
void ILikeIt(Sketch& s, int) {
    // One envelope serves all three syllables. Their starts leave 0.02 s of silence between them
    // (0.22 to 0.24, 0.44 to 0.46), and the last ends at 0.78 s, just inside the design's 0.8 s.
    const Envelope syllable{.attack = 0.02f, .decay = 0.15f, .sustain = 0.6f, .release = 0.06f};
    s.Add(
        Note{.seconds = 0.22f, .hz = 330.0f, .toHz = 310.0f, .wave = Wave::Saw, .envelope = syllable, .formants = kAh});
    s.Add(
        Note{.start = 0.24f, .seconds = 0.2f, .hz = 300.0f, .wave = Wave::Saw, .envelope = syllable, .formants = kEe});
    s.Add(Note{.start = 0.46f,
               .seconds = 0.32f,
               .hz = 360.0f,
               .toHz = 440.0f,
               .wave = Wave::Saw,
               .envelope = syllable,
               .vibratoHz = 6.0f,
               .vibratoDepth = 0.02f,
               .formants = kEh});
}

// The finish line's crowd: a dozen voices cheering at their own pitches over a roar.
void CrowdCheer(Sketch& s, int) {
    // The fixed seed gives the same crowd at each drawing. The values are taken in the order the
    // calls are written, so adding, removing or moving a Range call changes the voices that
    // follow.
    engine::ContentRandom r(0xc7eeull);
    const std::array<std::array<float, 2>, 3> vowels{kAh, kEh, kEe};
    for (int i = 0; i < 12; ++i) {
        const float hz = r.Range(180.0f, 440.0f);
        // The latest start plus the longest voice is 0.2 + 1.35 = 1.55 s, which is also the roar's
        // length and fits the design's 1.6 s.
        s.Add(Note{.start = r.Range(0.0f, 0.2f),
                   .seconds = r.Range(1.1f, 1.35f),
                   .hz = hz,
                   .toHz = hz * r.Range(1.0f, 1.3f),
                   .wave = Wave::Saw,
                   .gain = 0.35f,
                   .envelope = {.attack = 0.15f, .decay = 0.5f, .sustain = 0.6f, .release = 0.4f},
                   .vibratoHz = r.Range(4.5f, 7.0f),
                   .vibratoDepth = 0.03f,
                   .formants = vowels[static_cast<std::size_t>(i) % vowels.size()]});
    }
    // The low q leaves the noise band wide, so it reads as a mass of people and not as one more
    // pitched voice.
    s.Add(NoiseHit{.seconds = 1.55f,
                   .gain = 0.5f,
                   .envelope = {.attack = 0.2f, .decay = 0.6f, .sustain = 0.5f, .release = 0.5f},
                   .filter = Filter::BandPass,
                   .hz = 1400.0f,
                   .q = 0.5f});
}

}  // namespace SoundDrawings
