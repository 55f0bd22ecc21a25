/*
 * Checks clips that state their sample count up front and draw the samples later through a
 * function. CountingClip supplies such clips with a call counter, so the tests can tell when
 * drawing happens: on the first request for samples, not for a length or for playback on the null
 * backend. A drawing of the wrong size is fitted to the stated count. The last test covers group
 * volumes, which scale the gain a voice gets without changing the source's own volume.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A clip that counts how often its samples are drawn.
std::shared_ptr<const AudioClip> CountingClip(int* draws, std::size_t count, std::vector<float> drawn) {
    // The samples are copied into the function, but draws is only pointed to and must outlive any
    // drawing. count may differ from the size of drawn, which the tests use to break the promise.
    return std::make_shared<const AudioClip>("counted", 22050, count, [draws, drawn] {
        ++*draws;
        return drawn;
    });
}

}  // namespace

TEST(LazyClip, KnowsItsLengthAndDrawsOnceWhenFirstAsked) {
    int draws = 0;
    auto clip = CountingClip(&draws, 4410, std::vector<float>(4410, 0.25f));
    // 4410 samples at 22050 a second.
    EXPECT_FLOAT_EQ(clip->length(), 0.2f);
    EXPECT_EQ(clip->sampleCount(), 4410u);
    EXPECT_FALSE(clip->drawn());
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(clip->samples().size(), 4410u);
    EXPECT_EQ(clip->samples()[0], 0.25f);
    EXPECT_TRUE(clip->drawn());
    // samples() was called twice above, so the first drawing was kept.
    EXPECT_EQ(draws, 1);
}

// Too few samples are filled up with zeros, 2 to 10, and too many are cut, 50 to 2.
TEST(LazyClip, ADrawingOfTheWrongSizeKeepsThePromisedLength) {
    int draws = 0;
    EXPECT_EQ(CountingClip(&draws, 10, {0.5f, 0.5f})->samples(),
              (std::vector<float>{0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(CountingClip(&draws, 2, std::vector<float>(50, 0.5f))->samples().size(), 2u);
    // Built from finished samples, so there is nothing left to draw.
    auto eager = std::make_shared<const AudioClip>("eager", 22050, std::vector<float>{0.1f, 0.2f});
    EXPECT_TRUE(eager->drawn());
    EXPECT_EQ(eager->sampleCount(), 2u);
}

TEST(LazyClip, TheGeneratorKnowsItsLengthsWithoutDrawing) {
    for (const char* name : {"big", "hurt", "threadmill", "girlwin", "barsweep", "x"}) {
        auto clip = AudioClipGenerator::Generate(name);
        // Read before samples(), to show that asking for the count does not draw.
        const std::size_t promised = clip->sampleCount();
        EXPECT_FALSE(clip->drawn()) << name;
        EXPECT_EQ(clip->samples().size(), promised) << name;
    }
}

TEST(LazyClip, PlayingOnTheNullBackendNeverDrawsSamples) {
    int draws = 0;
    // 2205 samples are 0.1 s, or 6 frames. The function would return nothing, so only the stated
    // count can keep the source playing.
    auto clip = CountingClip(&draws, 2205, {});
    AudioSource* source = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        source = s.Create("Speaker")->AddComponent<AudioSource>();
        source->SetClip(clip);
        s.Create("Main Camera")->AddComponent<AudioListener>();
    });
    source->Play();
    int frames = 0;
    // The limit keeps the test from hanging if the source never stops.
    while (source->isPlaying() && frames < 100) {
        world->Step();
        ++frames;
    }
    EXPECT_EQ(frames, 6) << "a tenth of a second, by the promised length";
    EXPECT_EQ(world->engine().GetSystem<AudioSystem>().nullBackend()->Count(AudioEvent::End, "counted"), 1);
    EXPECT_EQ(draws, 0);
}

// A voice's gain is the source's volume times its group's volume.
TEST(AudioGroups, AGroupsVolumeScalesWhatTheDeviceHearsAndNothingElse) {
    AudioSource* effect = nullptr;
    AudioSource* music = nullptr;
    auto world = TestWorld::WithScene([&](Scene& s) {
        effect = s.Create("Effect")->AddComponent<AudioSource>();
        music = s.Create("Music")->AddComponent<AudioSource>();
        music->SetGroup(AudioGroup::Music);
    });
    AudioSystem& audio = world->engine().GetSystem<AudioSystem>();
    NullAudioBackend& device = *audio.nullBackend();
    effect->SetVolume(0.8f);
    music->SetVolume(0.5f);
    auto gainOf = [&](AudioSource* s) { return device.voice(s->voiceId())->gain; };

    audio.SetGroupVolume(AudioGroup::Music, 0.0f);
    EXPECT_FLOAT_EQ(gainOf(music), 0.0f);
    EXPECT_FLOAT_EQ(gainOf(effect), 0.8f);
    EXPECT_FLOAT_EQ(music->volume(), 0.5f) << "the source keeps its own volume";
    // The new volume is stored while the group is at 0 and is heard once the group is back at 1.
    music->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(gainOf(music), 0.0f) << "still switched off";

    audio.SetGroupVolume(AudioGroup::Effects, 0.5f);
    audio.SetGroupVolume(AudioGroup::Music, 1.0f);
    // 0.8 times 0.5 for the effect, 0.6 times 1 for the music.
    EXPECT_FLOAT_EQ(gainOf(effect), 0.4f);
    EXPECT_FLOAT_EQ(gainOf(music), 0.6f);

    audio.SetGroupVolume(AudioGroup::Effects, 7.0f);
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 1.0f) << "clamped";
    audio.SetGroupVolume(AudioGroup::Effects, std::nanf(""));
    EXPECT_FLOAT_EQ(audio.groupVolume(AudioGroup::Effects), 1.0f) << "ignored";

    // The effect stood at 0.8 times 1; silencing the music can only reach it through its new
    // group.
    effect->SetGroup(AudioGroup::Music);
    audio.SetGroupVolume(AudioGroup::Music, 0.0f);
    EXPECT_FLOAT_EQ(gainOf(effect), 0.0f) << "moved to the music";
}
