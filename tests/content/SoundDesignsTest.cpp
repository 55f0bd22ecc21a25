/*
 * Checks the designed sounds by measuring their samples, with no reference recordings to compare
 * against. A list of played names drives the tests that hold for every sound: a design exists, the
 * length is known before drawing, repeated draws agree, and ends or loop joins are smooth. A table
 * of expected ranges drives the measurements of length, loudness, tonality, spectrum and pitch
 * movement. Smaller tests compare related sounds with one another and check that shared clips are
 * made once. A new sound belongs in the name list, and in the table if its character matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/scene/SoundNames.h"
#include "content/sounds/SoundDesign.h"
#include "tests/support/ClipAnalysis.h"

using namespace ClipAnalysis;

namespace {

// Every name the content plays besides the audio manager's list: its voice pools, the jump
// cheers, the fight's sources, the fail screen's sting and the music.
std::vector<std::string> AllGameSoundNames() {
    std::vector<std::string> names(SoundNames::all.begin(), SoundNames::all.end());
    // These pools number their variants from 1, giving girlvoice1 to girlvoice3, while the cheers
    // below start at 0. The names must match those the game asks for, so the two ranges cannot be
    // merged.
    for (const char* family : {"girlvoice", "boyvoice", "bonushit"})
        for (int i = 1; i <= 3; ++i) names.push_back(family + std::to_string(i));
    for (const char* family : {"cheer", "boyCheer"})
        for (int i = 0; i < 3; ++i) names.push_back(family + std::to_string(i));
    for (const char* name :
         {"glassbreak", "final", "boyFinal", "barSweep", "barStop", "losesting", "titlesting", "music", "menumusic"})
        names.emplace_back(name);
    return names;
}

// Tonal asks for a tonality above 0.7 and Noisy for one below 0.4. Either skips the check, for
// sounds that mix the two.
enum class Character { Tonal, Noisy, Either };
// Compares the dominant frequency late in the sound with that near its start; Either skips the
// comparison.
enum class Pitch { Rising, Falling, Either };

// One row of the table below. The length and centroid bounds are inclusive. The centroid is the
// spectrum's centre of mass, so a bright sound has a high one and a thud a low one.
struct Expected {
    const char* name;
    float minSeconds, maxSeconds;
    Character character;
    float minCentroidHz, maxCentroidHz;
    Pitch pitch;
};

// What each sound is meant to be, in measurable terms.
constexpr Expected kExpected[] = {
    {"big", 0.1f, 0.25f, Character::Either, 300, 1500, Pitch::Rising},             // pickup pop
    {"small", 0.15f, 0.4f, Character::Noisy, 1500, 5000, Pitch::Either},           // cucumber crunch
    {"wall", 0.3f, 0.6f, Character::Either, 60, 600, Pitch::Either},               // crunch over a thud
    {"end", 1.0f, 2.0f, Character::Either, 500, 2000, Pitch::Either},              // crowd cheer
    {"hurt", 0.2f, 0.4f, Character::Tonal, 40, 300, Pitch::Falling},               // hit thud
    {"smalljump", 0.25f, 0.6f, Character::Noisy, 800, 3000, Pitch::Rising},        // jump whoosh
    {"pole", 0.4f, 0.8f, Character::Either, 800, 2500, Pitch::Either},             // swing whoosh
    {"polewow", 0.5f, 1.0f, Character::Tonal, 400, 1500, Pitch::Either},           // "wow"
    {"bigjump", 0.6f, 1.2f, Character::Noisy, 600, 3000, Pitch::Rising},           // long whoosh
    {"ilikeit", 0.5f, 1.0f, Character::Tonal, 300, 1500, Pitch::Either},           // three syllables
    {"threadmill", 0.5f, 2.0f, Character::Either, 40, 250, Pitch::Either},         // motor hum loop
    {"threadmill1", 0.4f, 0.8f, Character::Tonal, 60, 400, Pitch::Rising},         // spin-up
    {"jump", 0.15f, 0.4f, Character::Tonal, 60, 400, Pitch::Falling},              // blow landing
    {"ExplosionWood", 0.7f, 1.3f, Character::Either, 60, 600, Pitch::Either},      // wood burst
    {"girlwin", 1.0f, 2.0f, Character::Tonal, 700, 2500, Pitch::Rising},           // fanfare
    {"boywin", 1.0f, 2.0f, Character::Tonal, 500, 2000, Pitch::Rising},            // fanfare, lower
    {"button", 0.2f, 0.5f, Character::Tonal, 1000, 3000, Pitch::Rising},           // upgrade chime
    {"generalbutton", 0.02f, 0.1f, Character::Either, 1000, 5000, Pitch::Either},  // click
    {"glassbreak", 0.4f, 1.0f, Character::Either, 3000, 8000, Pitch::Either},      // shatter
    {"final", 0.5f, 1.0f, Character::Tonal, 30, 150, Pitch::Falling},              // landing thump
    {"boyFinal", 0.5f, 1.0f, Character::Tonal, 30, 150, Pitch::Falling},
    {"barSweep", 0.8f, 2.0f, Character::Tonal, 300, 1200, Pitch::Either},  // bar sweep loop
    {"barStop", 0.15f, 0.4f, Character::Tonal, 600, 2000, Pitch::Either},
    {"losesting", 1.2f, 2.5f, Character::Tonal, 250, 900, Pitch::Falling},   // lose sting
    {"titlesting", 1.5f, 3.0f, Character::Tonal, 400, 2500, Pitch::Either},  // title sting
    {"music", 60.0f, 90.0f, Character::Either, 150, 1500, Pitch::Either},
    {"menumusic", 60.0f, 90.0f, Character::Either, 150, 1500, Pitch::Either},
    {"girlvoice1", 0.2f, 0.4f, Character::Tonal, 400, 1500, Pitch::Either},
    {"boyvoice1", 0.2f, 0.4f, Character::Tonal, 300, 1500, Pitch::Either},
    {"bonushit1", 0.15f, 0.35f, Character::Tonal, 300, 1500, Pitch::Either},  // wood knock
    {"cheer0", 0.3f, 0.7f, Character::Tonal, 400, 1500, Pitch::Either},
    {"boyCheer0", 0.3f, 0.7f, Character::Tonal, 300, 1500, Pitch::Either},
};

// A name without a design gives an empty vector, so a test that needs samples has to check the
// size first.
std::vector<float> Samples(const std::string& name) {
    auto clip = DesignedClip(name);
    return clip ? clip->samples() : std::vector<float>{};
}

// The variant is required by the lookup but does not matter here. An unknown name counts as not
// looping.
bool Loops(const std::string& name) {
    int variant = 0;
    const SoundDesign* d = FindSoundDesign(name, &variant);
    return d && d->loop;
}

}  // namespace

TEST(SoundDesigns, EverySoundTheGamePlaysHasOne) {
    for (const std::string& name : AllGameSoundNames()) {
        int variant = -1;
        EXPECT_NE(FindSoundDesign(name, &variant), nullptr) << name;
    }
    int variant = -1;
    EXPECT_EQ(FindSoundDesign("girlvoice", &variant)->name, "girlvoice");
    // The trailing digit is split off as the variant, so cheer2 finds the design called cheer with
    // variant 2.
    EXPECT_EQ(FindSoundDesign("cheer2", &variant)->name, "cheer");
    EXPECT_EQ(variant, 2);
    // threadmill1 has a design of its own and must not be read as variant 1 of threadmill.
    EXPECT_EQ(FindSoundDesign("threadmill1", &variant)->name, "threadmill1") << "an exact name beats a family";
    // An extra letter does not match a shorter name, and a digit does not turn just any design
    // into a family: music exists, music2 does not.
    for (const char* unknown : {"", "7", "nothing", "bigg", "music2"})
        EXPECT_EQ(FindSoundDesign(unknown, &variant), nullptr) << unknown;
}

TEST(SoundDesigns, LengthIsKnownBeforeDrawingAndKeptAfter) {
    for (const std::string& name : AllGameSoundNames()) {
        SCOPED_TRACE(name);
        int variant = 0;
        const SoundDesign* design = FindSoundDesign(name, &variant);
        auto clip = DesignedClip(name);
        ASSERT_TRUE(clip);
        // Has to be asked before samples() is called below, because that call does the drawing.
        EXPECT_FALSE(clip->drawn()) << "nothing drawn until someone listens";
        // The count follows from the design's seconds and the sample rate, so the length can be
        // used without paying for the synthesis. The next check holds the drawn data to the same
        // count.
        EXPECT_EQ(clip->sampleCount(), engine::synth::SampleCount(design->seconds, clip->sampleRate()));
        EXPECT_EQ(clip->samples().size(), clip->sampleCount());
        EXPECT_TRUE(clip->drawn());
    }
}

TEST(SoundDesigns, SameOnEveryDrawAndDistinctByName) {
    const auto names = AllGameSoundNames();
    std::vector<std::vector<float>> drawn;
    for (const std::string& name : names) {
        drawn.push_back(Samples(name));
        // Compared exactly, without a tolerance: any randomness in a design has to repeat from
        // draw to draw.
        EXPECT_EQ(drawn.back(), Samples(name)) << name;
    }
    // Starting at i + 1 compares each pair once and no sound with itself. Variants of one family
    // are in the list too, so girlvoice1 and girlvoice2 must differ.
    for (std::size_t i = 0; i < drawn.size(); ++i)
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_NE(drawn[i], drawn[j]) << names[i] << " vs " << names[j];
}

TEST(SoundDesigns, EachSoundHasTheLengthLoudnessAndSpectrumOfItsDesign) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(e.name);
        auto clip = DesignedClip(e.name);
        ASSERT_TRUE(clip);
        const std::vector<float>& s = clip->samples();
        const int rate = clip->sampleRate();
        EXPECT_GE(clip->length(), e.minSeconds);
        EXPECT_LE(clip->length(), e.maxSeconds);
        // Stops here on a NaN or an infinity, which would make the measurements below meaningless.
        for (float v : s) ASSERT_TRUE(std::isfinite(v));
        int variant = 0;
        // The loudest sample must reach the peak the design states, while the two RMS bounds below
        // judge the loudness over the whole sound.
        EXPECT_NEAR(Peak(s), FindSoundDesign(e.name, &variant)->peak, 1e-4f);
        EXPECT_GT(Rms(s), 0.05f) << "clearly audible";
        EXPECT_LT(Rms(s), 0.4f) << "no wall of sound";
        const float tonality = Tonality(s, rate);
        if (e.character == Character::Tonal) {
            EXPECT_GT(tonality, 0.7f);
        } else if (e.character == Character::Noisy) {
            EXPECT_LT(tonality, 0.4f);
        }
        const float centroid = CentroidHz(s, rate);
        EXPECT_GE(centroid, e.minCentroidHz);
        EXPECT_LE(centroid, e.maxCentroidHz);
        const float length = clip->length();
        // The windows are fractions of the length, so short and long sounds are judged alike. For
        // a one-second sound they run from 0.05 to 0.25 s and from 0.6 to 0.85 s, leaving out the
        // attack and the fading end.
        const float early = DominantHz(s, rate, 0.05f * length, 0.25f * length);
        const float late = DominantHz(s, rate, 0.6f * length, 0.85f * length);
        if (e.pitch == Pitch::Rising) {
            // The margins keep a small wobble from counting as movement. From 500 Hz a rising
            // sound must end above 600 Hz; from 550 Hz a falling one must end below 500 Hz.
            EXPECT_GT(late, early * 1.2f) << early << " Hz then " << late << " Hz";
        } else if (e.pitch == Pitch::Falling) {
            EXPECT_LT(late, early / 1.1f) << early << " Hz then " << late << " Hz";
        }
    }
}

TEST(SoundDesigns, ShortSoundsStartAndEndQuietlyAndLoopsJoinWithoutASeam) {
    for (const std::string& name : AllGameSoundNames()) {
        SCOPED_TRACE(name);
        const std::vector<float> s = Samples(name);
        ASSERT_GT(s.size(), 2u);
        // A sound played once starts from silence and returns to it, so its ends must be near
        // zero. A loop may start anywhere, as long as its end meets its beginning.
        if (!Loops(name)) {
            EXPECT_LT(std::abs(s.front()), 0.05f) << "no click at the start";
            EXPECT_LT(std::abs(s.back()), 0.02f) << "no click at the end";
            continue;
        }
        // The loop's own largest step between neighbouring samples is the yardstick for the wrap.
        // If that is 0.08, an end at -0.05 followed by a start at 0.01 is a step of 0.06 and
        // passes.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep)
            << "the jump from the end to the start is like any other";
    }
}

TEST(SoundDesigns, TheBoysVoicesAndFanfareSitLowerThanTheGirls) {
    const std::pair<const char*, const char*> twins[] = {
        {"girlvoice1", "boyvoice1"}, {"cheer0", "boyCheer0"}, {"girlwin", "boywin"}};
    for (const auto& [girl, boy] : twins) {
        const auto g = Samples(girl), b = Samples(boy);
        // The window ends at 0.2 s because the voices may be as short as that.
        const float boyHz = FundamentalHz(b, 22050, 0.02f, 0.2f), girlHz = FundamentalHz(g, 22050, 0.02f, 0.2f);
        // A pitch of zero would pass the "lower than the girl" check below, so a plausible pitch
        // is asked for first.
        EXPECT_GT(boyHz, 60.0f) << boy;
        // At least 15 percent lower: against a girl at 400 Hz the boy must stay under 340 Hz.
        EXPECT_LT(boyHz, girlHz * 0.85f) << boy << " vs " << girl;
    }
}

TEST(SoundDesigns, TheCrowdSwellsAndTheFanfareEndsOnItsTopNote) {
    const auto crowd = Samples("end");
    EXPECT_GT(LoudestAt(crowd, 22050), 0.15f) << "a cheer builds up";
    const auto fanfare = Samples("girlwin");
    // C6 is 1046.5 Hz and its neighbouring semitones lie about 60 Hz away, so a tolerance of 25 Hz
    // cannot accept the wrong note.
    EXPECT_NEAR(DominantHz(fanfare, 22050, 0.6f, 1.0f), 1046.5f, 25.0f) << "the held C6";
}

TEST(SharedClips, EachNameIsMadeOncePerProcess) {
    // The last name has no design, and a clip carrying that name must still come back, so callers
    // need not handle a missing one.
    for (const std::string& name : {std::string("big"), std::string("girlvoice2"), std::string("no design here")}) {
        auto first = SharedClip(name);
        ASSERT_TRUE(first) << name;
        // Compares the clips' identity, not their samples: the second request must return the very
        // same object.
        EXPECT_EQ(first, SharedClip(name)) << name;
        EXPECT_EQ(first->name(), name);
    }
    EXPECT_EQ(SharedClip("big")->sampleCount(), DesignedClip("big")->sampleCount());
}
