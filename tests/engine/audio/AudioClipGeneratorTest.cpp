/*
 * Checks the clips that the generator makes from nothing but a name: the same name must give the
 * same samples, different names different ones, and all must keep to one loudness and a short
 * length. The shared name list feeds the first three tests, so a name added there is checked for
 * all of these at once. Plain tones are tested apart, for their exact sample count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClipGenerator.h"

using namespace engine;

namespace {

// Every sound the game asks for by name, plus voice clips in the style content names them.
const std::vector<std::string> kNames = {
    "big",         "small",       "wall",      "end",           "hurt",         "smalljump",    "pole",
    "polewow",     "bigjump",     "ilikeit",   "threadmill",    "threadmill1",  "jump",         "ExplosionWood",
    "girlwin",     "boywin",      "button",    "generalbutton", "girl_voice_1", "girl_voice_2", "boy_voice_1",
    "boy_voice_2", "bonus_hit_1", "final_boy", "glassbreak",    "barsweep",     "barstop",
};

}  // namespace

TEST(AudioClipGenerator, SameNameGivesTheSameSamples) {
    for (const std::string& name : kNames) {
        auto a = GenerateClip(name);
        auto b = AudioClipGenerator::Generate(name);
        // This compares the pointers, so two calls must give two clip objects; the samples inside
        // them are compared below. One clip comes from the free function and one from the static
        // method, which must agree.
        ASSERT_NE(a, b) << "fresh clips each call";
        EXPECT_EQ(a->name(), name);
        EXPECT_EQ(a->samples(), b->samples()) << name;
    }
}

TEST(AudioClipGenerator, DifferentNamesSoundDifferent) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const std::string& name : kNames) clips.push_back(GenerateClip(name));
    // Each pair is compared once, including names that differ by a single character, such as
    // "threadmill" and "threadmill1".
    for (std::size_t i = 0; i < clips.size(); ++i)
        for (std::size_t j = i + 1; j < clips.size(); ++j)
            EXPECT_NE(clips[i]->samples(), clips[j]->samples()) << kNames[i] << " vs " << kNames[j];
    // A set drops repeats, so its size is the number of different kinds that the names lead to.
    std::set<AudioClipGenerator::Kind> kinds;
    for (const std::string& name : kNames) kinds.insert(AudioClipGenerator::KindFor(name));
    EXPECT_EQ(kinds.size(), 4u) << "the game's names use every kind of sound";
}

TEST(AudioClipGenerator, ClipsAreShortAudibleAndInRange) {
    for (int rate : {22050, 44100}) {
        for (const std::string& name : kNames) {
            auto clip = AudioClipGenerator::Generate(name, rate);
            SCOPED_TRACE(name + " at " + std::to_string(rate));
            EXPECT_EQ(clip->sampleRate(), rate);
            EXPECT_GT(clip->length(), 0.05f);
            EXPECT_LT(clip->length(), 1.0f);
            float peak = 0.0f;
            for (float s : clip->samples()) {
                ASSERT_TRUE(std::isfinite(s));
                peak = std::max(peak, std::abs(s));
            }
            // The largest absolute sample must be 0.8 at both rates, so no name plays louder at
            // its peak than another.
            EXPECT_NEAR(peak, 0.8f, 1e-4f) << "every sound at the same level";
            EXPECT_LT(std::abs(clip->samples().back()), 0.05f) << "fades out, no click at the end";
        }
    }
    EXPECT_EQ(AudioClipGenerator::Generate("big", 12345)->sampleRate(), 22050) << "odd rates fall back";
}

TEST(AudioClipGenerator, ToneHasTheExactLength) {
    struct Case {
        float seconds;
        int rate;
        std::size_t samples;
    };
    // The count is seconds times rate, so 0.2 * 22050 = 4410. Zero and negative lengths both give
    // an empty clip of length 0.
    const Case cases[] = {{0.2f, 22050, 4410}, {1.0f, 44100, 44100}, {0.0f, 22050, 0}, {-1.0f, 22050, 0}};
    for (const Case& c : cases) {
        auto clip = AudioClipGenerator::Tone("t", 440.0f, c.seconds, c.rate);
        EXPECT_EQ(clip->sampleCount(), c.samples) << c.seconds;
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.samples) / static_cast<float>(c.rate));
    }
}
