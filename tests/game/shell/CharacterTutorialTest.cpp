/*
 * Checks that the character hint survives only the first level start ever, and that its button
 * plays a single sound. The decision rests on the stored chartutorial value: a start that finds it
 * unset keeps the hint and stores 1, a start that finds 1 removes the object. Two levels with the
 * same hint let the tests move between scenes within one launch, and writing the value before Boot
 * stands for an earlier launch.
 */
#include <gtest/gtest.h>

#include "content/prefabs/scene/AudioManagerPrefab.h"
#include "engine/audio/AudioSource.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CharacterTutorial.h"
#include "game/shell/PrefKeys.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

void BuildLevelWithHint(Scene& scene) { scene.Create("CharacterHint")->AddComponent<CharacterTutorial>(); }

BuildList TwoLevels() {
    BuildList list;
    list.Add(0, "Level0", BuildLevelWithHint);
    list.Add(1, "Level1", BuildLevelWithHint);
    return list;
}

}  // namespace

TEST(CharacterTutorial, HintShowsAtTheFirstLevelStartOnly) {
    TestWorld w(TwoLevels());
    w.Boot(0);
    w.Step();  // scene start
    Ref<GameObject> firstHint = w.Find("CharacterHint");
    ASSERT_TRUE(firstHint);
    EXPECT_TRUE(firstHint->activeInHierarchy());
    EXPECT_EQ(w.store().GetInt(PrefKeys::chartutorial, 0), 1);

    // Going to level 1 and then back to 0 shows that the stored value decides, not which scene is
    // visited.
    for (int next : {1, 0}) {
        SCOPED_TRACE("level " + std::to_string(next));
        w.engine().LoadScene(next);
        w.Step();  // the new scene is built at the end of this frame
        // Taken between the two steps, while the object exists but has not started. The Ref turns
        // false once the object is destroyed, which is what the check below relies on.
        Ref<GameObject> hint = w.Find("CharacterHint");
        ASSERT_TRUE(hint);
        w.Step();  // its scene start removes it
        EXPECT_FALSE(hint);
        EXPECT_EQ(w.store().GetInt(PrefKeys::chartutorial, 0), 1);
    }
}

TEST(CharacterTutorial, HintSeenInAnEarlierLaunchIsRemoved) {
    TestWorld w(TwoLevels());
    w.store().SetInt(PrefKeys::chartutorial, 1);
    w.Boot(0);
    Ref<GameObject> hint = w.Find("CharacterHint");
    ASSERT_TRUE(hint);
    w.Step();
    EXPECT_FALSE(hint);
}

TEST(CharacterTutorial, ButtonSoundPlaysTheGeneralClick) {
    auto w = TestWorld::WithScene([](Scene& scene) {
        BuildAudioManager(*scene.Create("AudioManager"));
        BuildLevelWithHint(scene);
    });
    w->Find("CharacterHint")->GetComponent<CharacterTutorial>()->ButtonSound();
    // Goes through the whole list, so a click that started a second sound as well would fail too.
    for (const Sound& s : AudioManager::instance->sounds)
        EXPECT_EQ(s.source->isPlaying(), s.name == "generalbutton") << s.name;
}

TEST(CharacterTutorial, ButtonSoundWithoutAManagerIsSilent) {
    auto w = TestWorld::WithScene(BuildLevelWithHint);
    ASSERT_FALSE(AudioManager::instance);
    w->Find("CharacterHint")->GetComponent<CharacterTutorial>()->ButtonSound();
    // Silent in the log as well: a missing manager is an accepted state and not worth a warning.
    EXPECT_TRUE(w->log().entries().empty());
}
