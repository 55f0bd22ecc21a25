/*
 * Checks that one audio manager lives on across level loads although each level scene builds its
 * own. The first manager keeps its sources and its single SDK subscription, while a later copy
 * stays until the end of its first frame and then disappears. The remaining tests destroy the
 * first manager to see the subscription end and a later one take over, and run the manager with no
 * publisher SDK at all.
 */
#include <gtest/gtest.h>

#include "content/prefabs/scene/AudioManagerPrefab.h"
#include "content/prefabs/scene/SoundNames.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneAccess.h"
#include "engine/sdk/PublisherSdk.h"
#include "game/shell/AudioManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Every level scene brings its own manager, as the real levels do.
void BuildLevelWithManager(Scene& scene) {
    scene.Create("Level");
    BuildAudioManager(*scene.Create("AudioManager"));
}

BuildList ThreeLevels() {
    BuildList list;
    // The loop index is both the build index and part of the level's name, so LoadScene(1) brings
    // up "Level1".
    for (int index = 0; index < 3; ++index) list.Add(index, "Level" + std::to_string(index), BuildLevelWithManager);
    return list;
}

// The AudioManager objects of the active scene (the copies), not the persistent one.
std::vector<GameObject*> ManagersInActiveScene(TestWorld& w) {
    std::vector<GameObject*> found;
    for (const auto& root : w.scene().roots())
        if (root->GetComponent<AudioManager>()) found.push_back(root.get());
    return found;
}

// Returns a Ref and not a plain pointer, so a test can ask after a level load whether the source
// still exists. An unknown name gives an empty Ref.
Ref<AudioSource> SourceOf(std::string_view name) {
    for (const Sound& s : AudioManager::instance->sounds)
        if (s.name == name) return s.source;
    return nullptr;
}

}  // namespace

TEST(AudioManagerLifetime, FirstManagerSurvivesEveryLevelLoadAndCopiesRemoveThemselves) {
    TestWorld w(ThreeLevels());
    ASSERT_TRUE(w.Boot(0));
    AudioManager* first = AudioManager::instance.get();
    ASSERT_NE(first, nullptr);
    // Kept as pointers so that the later comparison proves the very same sources survived, not
    // merely an equal number of new ones.
    const std::vector<AudioSource*> firstSources = first->gameObject().GetComponents<AudioSource>();
    ASSERT_EQ(firstSources.size(), SoundNames::all.size());
    EXPECT_EQ(w.sdk().SubscriptionCount(), 1u);

    // Ends on 0, the level the surviving manager came from, so that its own scene also has to
    // bring in a copy that removes itself.
    for (int next : {1, 2, 0}) {
        SCOPED_TRACE("level " + std::to_string(next));
        w.engine().LoadScene(next);
        w.Step();  // the load happens at the end of this frame; the copy wakes up in it
        ASSERT_EQ(w.engine().activeSceneIndex(), next);

        const std::vector<GameObject*> copies = ManagersInActiveScene(w);
        ASSERT_EQ(copies.size(), 1u) << "the copy lives until the end of its first frame";
        // A Ref turns empty when its object is destroyed, which is what the check after the next
        // step relies on; a raw pointer would be left dangling.
        Ref<GameObject> copy = copies.front();
        EXPECT_TRUE(copy->GetComponents<AudioSource>().empty()) << "the copy makes no sources";
        EXPECT_EQ(w.sdk().SubscriptionCount(), 1u) << "the copy subscribes nothing";
        EXPECT_EQ(AudioManager::instance.get(), first);

        w.Step();
        EXPECT_FALSE(copy) << "the copy's object is gone after the frame";
        // Passing true counts inactive objects as well, so a copy that was only switched off would
        // be noticed.
        EXPECT_EQ(FindObjectsOfType<AudioManager>(true).size(), 1u);
        EXPECT_EQ(AudioManager::instance.get(), first);
        EXPECT_EQ(first->gameObject().GetComponents<AudioSource>(), firstSources) << "sources kept";
        for (const Sound& s : first->sounds) EXPECT_TRUE(s.source) << s.name;
        EXPECT_EQ(w.sdk().SubscriptionCount(), 1u);
    }
}

TEST(AudioManagerLifetime, SoundKeepsPlayingAcrossALevelLoad) {
    TestWorld w(ThreeLevels());
    w.Boot(0);
    Ref<AudioSource> source = SourceOf("threadmill");
    ASSERT_TRUE(source);
    AudioManager::instance->Play("threadmill");
    w.engine().LoadScene(1);
    w.Step(3);
    // Checked again before the dereference, because the load could have destroyed the source.
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioManagerLifetime, DestroyedManagerUnsubscribesAndLaterEventsAreHarmless) {
    TestWorld w(ThreeLevels());
    w.Boot(0);
    ASSERT_EQ(w.sdk().SubscriptionCount(), 1u);
    // Destroy only requests the removal; the step after it carries it out, and with it the
    // unsubscribing.
    Destroy(&AudioManager::instance->gameObject());
    w.Step();
    EXPECT_FALSE(AudioManager::instance);
    EXPECT_EQ(w.sdk().SubscriptionCount(), 0u);
    w.sdk().RaisePauseMusic(true);  // nobody listens any more; nothing breaks
    for (const LogEntry& e : w.log().entries()) EXPECT_NE(e.level, LogLevel::Error) << e.message;
}

TEST(AudioManagerLifetime, NextLevelsManagerTakesOverOnceTheFirstIsGone) {
    TestWorld w(ThreeLevels());
    w.Boot(0);
    // The destruction and the load fall into the same frame. The old manager has to be gone by the
    // time the new scene's manager wakes, or the newcomer would take itself for a copy and remove
    // itself.
    Destroy(&AudioManager::instance->gameObject());
    w.engine().LoadScene(1);
    w.Step();
    ASSERT_TRUE(AudioManager::instance);
    EXPECT_EQ(AudioManager::instance->gameObject().GetComponents<AudioSource>().size(), SoundNames::all.size());
    EXPECT_EQ(w.sdk().SubscriptionCount(), 1u);
}

TEST(AudioManagerLifetime, WorksWithoutAPublisherSdk) {
    // This test runs a plain Engine in place of a TestWorld, which would bring a recording SDK
    // along. The check makes sure no earlier test left one current.
    ASSERT_EQ(PublisherSdk::Current(), nullptr) << "no other test world is alive";
    BuildList list;
    list.Add(0, "Level", BuildLevelWithManager);
    EngineConfig config;
    config.buildList = std::move(list);
    Engine engine(std::move(config));
    ASSERT_TRUE(engine.Boot(0));
    engine.Step(1.0f / 60.0f);
    ASSERT_TRUE(AudioManager::instance);
    AudioManager::instance->Play("big");
    // Destroying the manager must also work when there was never an SDK to subscribe to.
    Destroy(&AudioManager::instance->gameObject());
    engine.Step(1.0f / 60.0f);
    EXPECT_FALSE(AudioManager::instance);
}
