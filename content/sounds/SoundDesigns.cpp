/*
 * Turns a sound's name into a clip that is synthesized on demand. A fixed table ties each name to
 * its length, loop flag, drawing function and peak; the lookup tries the whole name first, then
 * the name without its trailing digits. Building a clip settles the sample count and seed at once
 * but leaves the drawing to a callback, which makes the sketch, runs the drawing with its variant
 * and scales the result to the design's peak.
 */
#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "content/sounds/SoundDesign.h"
#include "content/sounds/SoundDrawings.h"
#include "engine/core/StableHash.h"

using namespace SoundDrawings;

namespace {

// Every designed sound. Lengths leave each drawing's last tail room to fade; loops are drawn to
// join without a seam (the treadmill, the timing bar, the music). Sounds that hold a steady tone
// peak lower, so they are no louder to the ear than the short hits.
constexpr std::array kDesigns{
    SoundDesign{"big", 0.16f, false, PickupPop},
    SoundDesign{"small", 0.26f, false, CucumberCrunch},
    SoundDesign{"wall", 0.45f, false, WallCrunch},
    SoundDesign{"end", 1.6f, false, CrowdCheer},
    SoundDesign{"hurt", 0.3f, false, HitThud},
    SoundDesign{"smalljump", 0.4f, false, JumpWhoosh},
    SoundDesign{"pole", 0.55f, false, PoleSwing},
    SoundDesign{"polewow", 0.72f, false, Wow},
    SoundDesign{"bigjump", 0.9f, false, BigJumpWhoosh},
    SoundDesign{"ilikeit", 0.8f, false, ILikeIt},
    SoundDesign{"threadmill", 1.0f, true, TreadmillHum, 0.6f},
    SoundDesign{"threadmill1", 0.6f, false, TreadmillWhirr, 0.55f},
    SoundDesign{"jump", 0.28f, false, Punch},
    SoundDesign{"ExplosionWood", 1.0f, false, WoodBurst},
    SoundDesign{"girlwin", 1.5f, false, GirlFanfare},
    SoundDesign{"boywin", 1.5f, false, BoyFanfare},
    SoundDesign{"button", 0.4f, false, UpgradeChime},
    SoundDesign{"generalbutton", 0.06f, false, ButtonClick},
    SoundDesign{"glassbreak", 0.7f, false, GlassBreak},
    SoundDesign{"final", 0.8f, false, LandingThump},
    SoundDesign{"boyFinal", 0.8f, false, BoyLandingThump},
    SoundDesign{"barSweep", 1.2f, true, BarSweep, 0.45f},
    SoundDesign{"barStop", 0.3f, false, BarStop},
    SoundDesign{"losesting", 1.85f, false, LoseSting},
    SoundDesign{"titlesting", 2.2f, false, TitleSting, 0.7f},
    // A minute each, in sections; they sit under the effects.
    SoundDesign{"music", kDrivingMusicSeconds, true, MusicLoop, 0.6f},
    SoundDesign{"menumusic", kCalmMusicSeconds, true, MenuMusicLoop, 0.5f},
    // Families: the name followed by a number.
    SoundDesign{"girlvoice", 0.3f, false, GirlGrunt, 0.8f, true},
    SoundDesign{"boyvoice", 0.3f, false, BoyGrunt, 0.8f, true},
    SoundDesign{"bonushit", 0.25f, false, WoodKnock, 0.8f, true},
    SoundDesign{"cheer", 0.5f, false, GirlCheer, 0.8f, true},
    SoundDesign{"boyCheer", 0.5f, false, BoyCheer, 0.8f, true},
};

// Matches the whole name, case included. The result points into the constant table, so it stays
// valid for the whole program and clips may keep it.
const SoundDesign* Named(std::string_view name) {
    for (const SoundDesign& d : kDesigns)
        if (d.name == name) return &d;
    return nullptr;
}

}  // namespace

const SoundDesign* FindSoundDesign(std::string_view name, int* variant) {
    *variant = 0;
    // The exact match goes first because a row's own name may end in a digit: "threadmill1" has
    // its own design and is not variant 1 of "threadmill".
    if (const SoundDesign* exact = Named(name)) return exact;
    // Walks back over the trailing digits: for "girlvoice12" it stops at 9, leaving the stem
    // "girlvoice" and the number 12.
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size() || digits == 0) return nullptr;
    const SoundDesign* family = Named(name.substr(0, digits));
    // A number is accepted only after a family's name, so "wall2" finds nothing although "wall"
    // exists.
    if (!family || !family->family) return nullptr;
    int n = 0;
    // Only digits reach this point, so the variant is never negative. A number too big for an int
    // falls back to variant 0.
    const auto [ptr, ec] = std::from_chars(name.data() + digits, name.data() + name.size(), n);
    *variant = ec == std::errc() ? n : 0;
    return family;
}

std::shared_ptr<const engine::AudioClip> DesignedClip(std::string_view name) {
    int variant = 0;
    const SoundDesign* design = FindSoundDesign(name, &variant);
    if (!design) return nullptr;
    const std::size_t count = engine::synth::SampleCount(design->seconds, kDesignedSampleRate);
    // Hashed from the full name, number included, so members of a family are seeded by their own
    // names.
    const std::uint64_t seed = engine::StableHash(name);
    // The callback can run long after this call, when the text behind `name` may be gone. It
    // therefore captures plain values and the table pointer, and the clip gets its own copy of the
    // name.
    return std::make_shared<const engine::AudioClip>(
        std::string(name), kDesignedSampleRate, count, [design, variant, count, seed] {
            engine::synth::Sketch sketch(kDesignedSampleRate, count, seed, design->loop);
            design->draw(sketch, variant);
            return sketch.Finish(design->peak);
        });
}
