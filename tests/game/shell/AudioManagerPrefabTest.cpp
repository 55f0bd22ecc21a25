/*
 * Builds an AudioManager through its prefab and checks what the finished object carries: the
 * sounds against SoundNames::all, their clips against SharedClip and DesignedClip, and the voice
 * pools for variety. The tests reach the manager through the static AudioManager::instance, so
 * each one keeps its TestWorld in a local for as long as it uses that pointer. The last test
 * builds the manager in a scene that is already running instead of during scene construction.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/prefabs/scene/AudioManagerPrefab.h"
#include "content/prefabs/scene/SharedClips.h"
#include "content/prefabs/scene/SoundNames.h"
#include "content/sounds/SoundDesign.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/AudioManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

std::unique_ptr<TestWorld> WorldWithPrefab() {
    return TestWorld::WithScene([](Scene& scene) { BuildAudioManager(*scene.Create("AudioManager")); });
}

}  // namespace

TEST(AudioManagerPrefab, HoldsEveryGameSoundOnceWithItsOwnClip) {
    auto w = WorldWithPrefab();
    ASSERT_TRUE(AudioManager::instance);
    const std::vector<Sound>& sounds = AudioManager::instance->sounds;
    ASSERT_EQ(sounds.size(), SoundNames::all.size());
    std::set<std::string> names;
    for (const Sound& s : sounds) {
        SCOPED_TRACE(s.name);
        // insert reports false for a name already in the set, so a duplicate fails here even when
        // the list sizes agree.
        EXPECT_TRUE(names.insert(s.name).second) << "listed twice";
        ASSERT_TRUE(s.clip);
        EXPECT_GT(s.clip->sampleCount(), 0u);
        // This compares clip handles, the next line compares sample values: sharing and content
        // are separate promises.
        EXPECT_EQ(s.clip, SharedClip(s.name)) << "one clip per name for the whole run";
        EXPECT_EQ(s.clip->samples(), DesignedClip(s.name)->samples()) << "its own design, the same on every run";
        ASSERT_TRUE(s.source);
        EXPECT_EQ(s.source->clip(), s.clip);
        EXPECT_EQ(s.source->loop(), s.loop);
        EXPECT_EQ(s.loop, s.name == "threadmill") << "only the treadmill hum loops";
        EXPECT_GT(s.volume, 0.0f);
        // Half the variance lies above the base volume: 0.8 with a variance of 0.5 peaks at 0.8 *
        // 1.25 = 1.0, which still passes.
        EXPECT_LE(s.volume * (1.0f + s.volumeVariance / 2.0f), 1.0f) << "never clipped by the source";
    }
    for (std::string_view name : SoundNames::all) EXPECT_EQ(names.count(std::string(name)), 1u) << name;
}

TEST(AudioManagerPrefab, EveryListedNamePlaysWithoutAWarning) {
    auto w = WorldWithPrefab();
    for (std::string_view name : SoundNames::all) AudioManager::instance->Play(name);
    EXPECT_FALSE(w->log().Contains("not found"));
    for (const Sound& s : AudioManager::instance->sounds) EXPECT_TRUE(s.source->isPlaying()) << s.name;
}

TEST(AudioManagerPrefab, VoicePoolsHoldDistinctClips) {
    auto w = WorldWithPrefab();
    const AudioManager& m = *AudioManager::instance;
    for (const AudioManager::ClipList* pool : {&m.girlSounds, &m.boySounds, &m.bonusHit}) {
        ASSERT_GE(pool->size(), 2u);
        // Keyed by sample values, so two clip objects with equal samples collapse into one entry
        // and the count falls below the pool's size.
        std::set<std::vector<float>> distinct;
        for (const auto& clip : *pool) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->sampleCount(), 0u);
            distinct.insert(clip->samples());
        }
        EXPECT_EQ(distinct.size(), pool->size());
    }
}

TEST(AudioManagerPrefab, CanBeBuiltDuringPlay) {
    auto w = TestWorld::WithScene([](Scene& scene) { scene.Create("Level"); });
    BuildAudioManager(*w->scene().Create("AudioManager"));
    ASSERT_TRUE(AudioManager::instance);
    EXPECT_EQ(AudioManager::instance->gameObject().GetComponents<AudioSource>().size(), SoundNames::all.size())
        << "the lists are filled before the manager wakes";
}
