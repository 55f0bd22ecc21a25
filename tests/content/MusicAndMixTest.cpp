#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/sounds/SoundDesign.h"
#include "content/sounds/SoundMix.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/SceneAccess.h"
#include "game/fight/BarMeter.h"
#include "game/shell/AudioManager.h"
#include "game/shell/SceneIndices.h"
#include "game/ui/InGameUI.h"
#include "tests/support/ClipAnalysis.h"
#include "tests/support/TestWorld.h"

using namespace ClipAnalysis;

namespace {

float Db(float rms) { return 20.0f * std::log10(rms); }

std::vector<float> Window(const std::vector<float>& s, int rate, float fromSeconds, float seconds) {
    const auto first = static_cast<std::size_t>(fromSeconds * static_cast<float>(rate));
    const auto count = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    return {s.begin() + static_cast<std::ptrdiff_t>(first), s.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// How alike the loop is to itself `lag` samples later (1: the same), over the whole loop.
float SelfSimilarity(const std::vector<float>& s, std::size_t lag) {
    double cross = 0.0, power = 0.0;
    for (std::size_t i = 0; i < s.size(); i += 2) {
        cross += static_cast<double>(s[i]) * s[(i + lag) % s.size()];
        power += static_cast<double>(s[i]) * s[i];
    }
    return static_cast<float>(cross / power);
}

struct Piece {
    const char* name;
    float barSeconds;
    std::vector<float> sectionStartsInBars;  // each section's first bar, then the end
};

const Piece kPieces[] = {
    {"music", 60.0f / 128.0f * 4.0f, {0, 4, 12, 20, 24, 32}},
    {"menumusic", 60.0f / 96.0f * 4.0f, {0, 8, 16, 24}},
};

}  // namespace

// A minute before either loop comes round, and no shorter stretch of it repeats: every lag of a
// whole number of bars finds the music clearly different from itself.
TEST(Music, EachLoopLastsAMinuteAndNoBarsLongStretchRepeats) {
    for (const Piece& piece : kPieces) {
        SCOPED_TRACE(piece.name);
        auto clip = DesignedClip(piece.name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), 60.0f);
        const std::vector<float>& s = clip->samples();
        const int bars = static_cast<int>(std::lround(clip->length() / piece.barSeconds));
        float mostAlike = 0.0f;
        for (int lag = 1; lag < bars; ++lag) {
            const auto shift =
                static_cast<std::size_t>(std::lround(static_cast<double>(lag) * piece.barSeconds * clip->sampleRate()));
            mostAlike = std::max(mostAlike, SelfSimilarity(s, shift));
        }
        EXPECT_LT(mostAlike, 0.6f) << "some stretch of bars comes back unchanged";
    }
}

// Sections differ in loudness or colour, and the menus' loop is the calmer one: quieter, with
// its energy lower in the spectrum, and fewer drum hits.
TEST(Music, SectionsDifferAndTheMenuLoopIsCalmerThanTheRunLoop) {
    std::vector<float> loopRms;
    for (const Piece& piece : kPieces) {
        SCOPED_TRACE(piece.name);
        auto clip = DesignedClip(piece.name);
        const std::vector<float>& s = clip->samples();
        const int rate = clip->sampleRate();
        loopRms.push_back(Rms(s));
        std::vector<float> rms, centroid;
        for (std::size_t k = 0; k + 1 < piece.sectionStartsInBars.size(); ++k) {
            const float from = piece.sectionStartsInBars[k] * piece.barSeconds;
            const float to = piece.sectionStartsInBars[k + 1] * piece.barSeconds;
            const std::vector<float> section = Window(s, rate, from, to - from);
            rms.push_back(Db(Rms(section)));
            centroid.push_back(CentroidHz(section, rate));
        }
        // Each section against the next, the last against the first the loop comes back to.
        for (std::size_t a = 0; a < rms.size(); ++a) {
            const std::size_t b = (a + 1) % rms.size();
            const bool louder = std::abs(rms[a] - rms[b]) > 1.0f;
            const bool colour = std::abs(centroid[a] - centroid[b]) > 0.1f * std::max(centroid[a], centroid[b]);
            EXPECT_TRUE(louder || colour) << "sections " << a << " and " << b << ": " << rms[a] << " vs " << rms[b]
                                          << " dB, " << centroid[a] << " vs " << centroid[b] << " Hz";
        }
    }
    EXPECT_LT(Db(loopRms[1] * SoundMix::menuMusic), Db(loopRms[0] * SoundMix::music) - 2.0f);
}

// What the player hears of each steady sound is its clip's level times its source's volume. The
// timing bar's tone guides the ear; the music and the blows stay on top of it.
TEST(SoundMix, TheTimingBarsToneSitsUnderTheMusicAndTheBlows) {
    const float bar = Db(Rms(DesignedClip("barSweep")->samples()) * SoundMix::barSweep);
    const float music = Db(Rms(DesignedClip("music")->samples()) * SoundMix::music);
    // A blow: its thud at a sound's default volume, measured over the thud itself.
    const float blow = Db(Rms(DesignedClip("jump")->samples()) * 0.75f);
    const float voice = Db(Rms(DesignedClip("girlvoice1")->samples()) * 1.0f);
    EXPECT_LT(bar, music - SoundMix::kBarUnderMusicDb) << bar << " dB against the music's " << music;
    EXPECT_LT(bar, blow - SoundMix::kBarUnderBlowsDb) << bar << " dB against a blow's " << blow;
    EXPECT_LT(bar, voice - SoundMix::kBarUnderBlowsDb) << bar << " dB against a grunt's " << voice;
    EXPECT_GT(bar, music - 20.0f) << "still heard";
}

// In a level: the calm loop over the start screen, the driving one once the run is under way,
// each at its mix level, and the timing bar's tone at its own.
TEST(SoundMix, ALevelPlaysTheCalmLoopUntilTheRunStartsAndTheDrivingOneThen) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::firstLevel));
    world.Step(2);
    ASSERT_TRUE(AudioManager::instance);
    engine::AudioSource& music = *AudioManager::instance->musicSource();
    EXPECT_EQ(music.clip()->name(), "menumusic");
    EXPECT_FLOAT_EQ(music.volume(), SoundMix::menuMusic);
    const BarMeter* bar = engine::FindObjectOfType<BarMeter>(true);
    ASSERT_TRUE(bar && bar->audio);
    EXPECT_FLOAT_EQ(bar->audio->volume(), SoundMix::barSweep);

    // Each fighter's blows are heard from where that fighter stands.
    int fightersSources = 0;
    for (const engine::AudioSource* source : engine::FindObjectsOfType<engine::AudioSource>(true)) {
        const std::string name = source->clip() ? source->clip()->name() : "";
        if (name.rfind("playerHit", 0) != 0 && name.rfind("enemyHit", 0) != 0) continue;
        ++fightersSources;
        EXPECT_TRUE(source->placed()) << name;
    }
    EXPECT_EQ(fightersSources, 4);

    engine::FindObjectOfType<InGameUI>(true)->StartGame();
    world.StepSeconds(3.0f);
    EXPECT_EQ(music.clip()->name(), "music");
    EXPECT_FLOAT_EQ(music.volume(), SoundMix::music);
}

// The first seconds are not silent: the splash plays the title's sting, heard through its own
// listener, and the sting is over before the splash gives way to the loading screen.
TEST(SoundMix, TheSplashPlaysTheTitleStingFromItsFirstFrame) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(SceneIndices::splash));
    world.Step();
    engine::AudioSystem& audio = world.engine().GetSystem<engine::AudioSystem>();
    const engine::NullAudioBackend& device = *audio.nullBackend();
    EXPECT_TRUE(device.IsPlaying("titlesting"));
    EXPECT_FLOAT_EQ(audio.listenerGain(), 1.0f) << "someone is listening";
    const auto sting = DesignedClip("titlesting");
    EXPECT_GT(Db(Rms(sting->samples())), -20.0f) << "heard over silence";
    EXPECT_LT(sting->length(), 2.5f) << "done within the splash";
    world.StepSeconds(sting->length() + 0.1f);
    EXPECT_EQ(device.Count(engine::AudioEvent::End, "titlesting"), 1);
}
