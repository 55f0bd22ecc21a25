/*
 * Exercises playing, pausing and placing sounds on a manager filled with generated clips. Each
 * test builds a small world whose scene holds one listener and the manager, then acts through
 * AudioManager::instance and reads the result from the AudioSource behind the sound. Volume and
 * pitch are drawn at random on each play, so tests that need exact values use a variance of zero,
 * and the spread test draws many times and looks at the extremes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneAccess.h"
#include "game/shell/AudioManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

Sound MakeSound(std::string name, float volume = 0.75f, float volumeVariance = 0.1f, float pitch = 1.0f,
                float pitchVariance = 0.1f) {
    Sound s;
    // Has to come before the move on the next line, which leaves name without a dependable value.
    s.clip = AudioClipGenerator::Tone(name, 440.0f, 2.0f);
    s.name = std::move(name);
    s.volume = volume;
    s.volumeVariance = volumeVariance;
    s.pitch = pitch;
    s.pitchVariance = pitchVariance;
    return s;
}

// The sounds are filled in while the scene is being built, because the manager makes one source
// per entry when it is created. The lambda holds its own list and copies it into the manager.
std::unique_ptr<TestWorld> WorldWith(std::vector<Sound> sounds) {
    return TestWorld::WithScene([sounds = std::move(sounds)](Scene& scene) {
        scene.Create("Main Camera")->AddComponent<AudioListener>();
        scene.Create("AudioManager")->AddComponent<AudioManager>()->sounds = sounds;
    });
}

// Returns the first match, as the manager does, and throws on an unknown name so that the test
// fails there and does not go on with no source.
AudioSource& SourceOf(std::string_view name) {
    for (const Sound& s : AudioManager::instance->sounds)
        if (s.name == name) return *s.source;
    throw std::runtime_error("no sound " + std::string(name));
}

bool AnythingPlaying() {
    for (const Sound& s : AudioManager::instance->sounds)
        if (s.source->isPlaying()) return true;
    return false;
}

}  // namespace

TEST(AudioManagerPlay, SourcesAreMadeAtCreationWithClipAndLoopButNoLevels) {
    // Volume 0.3 and pitch 2.0 are chosen to differ from a new source's 1.0, so the checks below
    // can tell that neither was applied at creation.
    Sound looping = MakeSound("hum", 0.3f, 0.0f, 2.0f, 0.0f);
    looping.loop = true;
    auto w = WorldWith({MakeSound("once"), looping});
    const auto sources = AudioManager::instance->gameObject().GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0], AudioManager::instance->sounds[0].source.get()) << "one source per sound, in order";
    EXPECT_EQ(sources[1], AudioManager::instance->sounds[1].source.get());
    EXPECT_EQ(sources[0]->clip(), AudioManager::instance->sounds[0].clip);
    EXPECT_FALSE(sources[0]->loop());
    EXPECT_TRUE(sources[1]->loop());
    EXPECT_FLOAT_EQ(sources[1]->volume(), 1.0f) << "volume is set only when played";
    EXPECT_FLOAT_EQ(sources[1]->pitch(), 1.0f);
    EXPECT_FALSE(AnythingPlaying());
}

TEST(AudioManagerPlay, ConsecutivePlaysVaryVolumeAndPitch) {
    auto w = WorldWith({MakeSound("big")});
    AudioSource& source = SourceOf("big");
    AudioManager::instance->Play("big");
    // Copied out before the second Play, since both plays use the same source and overwrite its
    // values. The default variances of 0.1 are what make the two draws differ.
    const float firstVolume = source.volume();
    const float firstPitch = source.pitch();
    AudioManager::instance->Play("big");
    EXPECT_NE(source.volume(), firstVolume);
    EXPECT_NE(source.pitch(), firstPitch);
    EXPECT_TRUE(source.isPlaying());
}

struct SpreadCase {
    const char* label;
    float volume, volumeVariance, pitch, pitchVariance;
    float volumeLow, volumeHigh, pitchLow, pitchHigh;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in place of the
// raw bytes of the struct.
void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.label; }

class AudioManagerSpread : public testing::TestWithParam<SpreadCase> {};

TEST_P(AudioManagerSpread, DrawsStayInsideAndFillTheRange) {
    const SpreadCase& c = GetParam();
    auto w = WorldWith({MakeSound("s", c.volume, c.volumeVariance, c.pitch, c.pitchVariance)});
    AudioSource& source = SourceOf("s");
    constexpr float kTolerance = 1e-5f;
    // The starting extremes lie far outside every case's range, so the first draw replaces all
    // four.
    float volumeMin = 10.0f, volumeMax = -10.0f, pitchMin = 10.0f, pitchMax = -10.0f;
    // With this many evenly spread draws, missing the outer twentieth of the range at either end
    // is practically impossible, so the random test stays steady.
    for (int i = 0; i < 2000; ++i) {
        AudioManager::instance->Play("s");
        volumeMin = std::min(volumeMin, source.volume());
        volumeMax = std::max(volumeMax, source.volume());
        pitchMin = std::min(pitchMin, source.pitch());
        pitchMax = std::max(pitchMax, source.pitch());
    }
    EXPECT_GE(volumeMin, c.volumeLow - kTolerance);
    EXPECT_LE(volumeMax, c.volumeHigh + kTolerance);
    EXPECT_GE(pitchMin, c.pitchLow - kTolerance);
    EXPECT_LE(pitchMax, c.pitchHigh + kTolerance);
    // The draws reach close to both ends: the spread is the whole variance, not a part of it.
    const float volumeSlack = 0.05f * (c.volumeHigh - c.volumeLow) + kTolerance;
    // For "defaults" the pitch range is 0.95 to 1.05, so the slack is about 0.005: the lowest draw
    // must be at most about 0.955 and the highest at least about 1.045. For "noSpread" the range
    // has no width and only the tolerance is left, which pins each draw to the base value.
    const float pitchSlack = 0.05f * (c.pitchHigh - c.pitchLow) + kTolerance;
    EXPECT_LE(volumeMin, c.volumeLow + volumeSlack);
    EXPECT_GE(volumeMax, c.volumeHigh - volumeSlack);
    EXPECT_LE(pitchMin, c.pitchLow + pitchSlack);
    EXPECT_GE(pitchMax, c.pitchHigh - pitchSlack);
}

// The closing lambda turns labels into test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioManagerSpread,
    testing::Values(SpreadCase{"defaults", 0.75f, 0.1f, 1.0f, 0.1f, 0.75f * 0.95f, 0.75f * 1.05f, 0.95f, 1.05f},
                    SpreadCase{"noSpread", 0.5f, 0.0f, 1.2f, 0.0f, 0.5f, 0.5f, 1.2f, 1.2f},
                    SpreadCase{"wide", 0.5f, 0.4f, 2.0f, 0.2f, 0.4f, 0.6f, 1.8f, 2.2f}),
    [](const testing::TestParamInfo<SpreadCase>& param) { return std::string(param.param.label); });

TEST(AudioManagerPlay, PlayRestartsAPlayingSound) {
    auto w = WorldWith({MakeSound("hurt")});
    AudioSource& source = SourceOf("hurt");
    AudioManager::instance->Play("hurt");
    w->Step(10);
    // Without this guard the zero check after the second Play would also pass for a source that
    // had never moved on.
    ASSERT_GT(source.time(), 0.0f);
    AudioManager::instance->Play("hurt");
    EXPECT_FLOAT_EQ(source.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioManagerPlay, PausingASilentSoundKeepsItSilentAndALaterPlayStartsIt) {
    auto w = WorldWith({MakeSound("threadmill")});
    AudioSource& source = SourceOf("threadmill");
    // The sound has not been played yet, so this pause must leave no paused state behind that
    // could hold back the Play further down.
    AudioManager::instance->Pause("threadmill");
    w->Step(5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.isPaused());
    AudioManager::instance->Play("threadmill");
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioManagerPlay, PauseHoldsThePlaceAndPlayGoesOn) {
    auto w = WorldWith({MakeSound("threadmill")});
    AudioSource& source = SourceOf("threadmill");
    AudioManager::instance->Play("threadmill");
    w->Step(10);
    AudioManager::instance->Pause("threadmill");
    // Read right after the pause; the ten frames that follow would move the position if the source
    // were still running.
    const float pausedAt = source.time();
    w->Step(10);
    EXPECT_TRUE(source.isPaused());
    EXPECT_FLOAT_EQ(source.time(), pausedAt);
    AudioManager::instance->Play("threadmill");
    EXPECT_TRUE(source.isPlaying());
}

TEST(AudioManagerPlay, FirstSoundWithTheNameIsUsed) {
    // Zero variance makes the volume exactly 0.2 or 0.9, so the value itself tells which of the
    // two entries was used.
    auto w = WorldWith({MakeSound("dup", 0.2f, 0.0f, 1.0f, 0.0f), MakeSound("dup", 0.9f, 0.0f, 1.0f, 0.0f)});
    AudioManager::instance->Play("dup");
    EXPECT_TRUE(AudioManager::instance->sounds[0].source->isPlaying());
    EXPECT_FALSE(AudioManager::instance->sounds[1].source->isPlaying());
    EXPECT_FLOAT_EQ(AudioManager::instance->sounds[0].source->volume(), 0.2f);
}

TEST(AudioManagerPlay, UnknownNamesWarnOncePerCallAndPlayNothing) {
    struct Case {
        const char* name;
        bool pause;
    };
    // "Big" and "big " differ from the existing "big" only in case or by a trailing space, so
    // these cases show that names must match exactly.
    const Case cases[] = {{"nope", false}, {"nope", true}, {"Big", false}, {"big ", false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "'" + (c.pause ? " paused" : " played"));
        // A new world for each case starts with an empty log, so the warning count below belongs
        // to this case alone.
        auto w = WorldWith({MakeSound("big")});
        const std::string warning = std::string("Sound: ") + c.name + " not found!";
        for (int call = 1; call <= 2; ++call) {
            if (c.pause)
                AudioManager::instance->Pause(c.name);
            else
                AudioManager::instance->Play(c.name);
            int matching = 0;
            for (const LogEntry& e : w->log().entries())
                if (e.level == LogLevel::Warning && e.message == warning) ++matching;
            // One warning after the first call and two after the second: repeats are neither held
            // back nor doubled.
            EXPECT_EQ(matching, call);
        }
        EXPECT_FALSE(AnythingPlaying());
        // A source keeps its initial volume of 1.0 until it is first played, so any other value
        // would mean "big" had been started by mistake.
        EXPECT_FLOAT_EQ(SourceOf("big").volume(), 1.0f) << "no other sound is touched";
    }
}

// Covers four listeners in different states: an ordinary one, one on an inactive object, one that
// is itself disabled, and one moved out of the scene to persist. The event has to reach them all.
TEST(AudioManagerPlay, PauseMusicEventSwitchesEveryListenerInTheLoadedScenes) {
    auto w = TestWorld::WithScene([](Scene& scene) {
        scene.Create("Main Camera")->AddComponent<AudioListener>();
        GameObject* hidden = scene.Create("Hidden Camera");
        hidden->AddComponent<AudioListener>();
        hidden->SetActive(false);
        scene.Create("Off Camera")->AddComponent<AudioListener>()->SetEnabled(false);
        GameObject* kept = scene.Create("Kept Camera");
        kept->AddComponent<AudioListener>();
        DontDestroyOnLoad(kept);
        scene.Create("AudioManager")->AddComponent<AudioManager>()->sounds = {MakeSound("big")};
    });
    // Passing true includes the listener on the inactive object; without it the list would not
    // reach the four asserted below.
    const std::vector<AudioListener*> listeners = FindObjectsOfType<AudioListener>(true);
    ASSERT_EQ(listeners.size(), 4u);
    AudioSystem& audio = w->engine().GetSystem<AudioSystem>();
    AudioManager::instance->Play("big");

    w->sdk().RaisePauseMusic(true);
    for (AudioListener* l : listeners) EXPECT_FALSE(l->enabled()) << l->gameObject().name;
    EXPECT_FLOAT_EQ(audio.listenerGain(), 0.0f);
    EXPECT_TRUE(SourceOf("big").isPlaying()) << "sources keep running while unheard";

    // Resuming enables every listener, also the one on "Off Camera" that was disabled before the
    // pause. Earlier states are not remembered.
    w->sdk().RaisePauseMusic(false);
    for (AudioListener* l : listeners) EXPECT_TRUE(l->enabled()) << l->gameObject().name;
    EXPECT_FLOAT_EQ(audio.listenerGain(), 1.0f);
}

// A pickup beside the runner is heard from its side; the same sound played unplaced afterwards
// is back in the middle. Placing draws the same random spread as an unplaced play.
TEST(AudioManagerPlay, PlayAtPansBySideAndPlayCentresAgain) {
    auto w = WorldWith({MakeSound("big")});
    AudioSource& source = SourceOf("big");
    // Negative x lies on the left and gives a negative pan, positive x a positive one. The limits
    // of 0.3 ask for a clearly audible side without fixing the exact pan curve.
    AudioManager::instance->PlayAt("big", {-3.0f, 0.0f, 5.0f});
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.pan(), -0.3f) << "left of a listener looking down +z";
    AudioManager::instance->PlayAt("big", {3.0f, 0.0f, 5.0f});
    EXPECT_GT(source.pan(), 0.3f);
    // The source is shared by placed and unplaced plays, so Play has to reset the pan; otherwise
    // the value from the last PlayAt would stay on it.
    AudioManager::instance->Play("big");
    EXPECT_FLOAT_EQ(source.pan(), 0.0f);
    AudioManager::instance->PlayAt("nothing", {1.0f, 0.0f, 1.0f});  // only the usual warning
}
