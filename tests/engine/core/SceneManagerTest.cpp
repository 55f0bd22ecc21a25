/*
 * Exercises scene changes through a list of scene builders: immediate requests, background loads,
 * rejected requests, and what survives a change. A test boots one scene, asks SceneManager for
 * another and steps the world, because an accepted request is carried out by a later Step and not
 * by the call itself. Recorder journals and Ref handles then show which objects were destroyed and
 * which were kept.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The builders run after this function has returned, so they capture the journal pointer by value,
// and the caller must keep the journal alive. Only Keeper is marked as persistent; KeeperChild
// survives because it hangs below it.
BuildList TwoScenes(std::vector<std::string>* journal) {
    BuildList list;
    list.Add(0, "First", [journal](Scene& s) {
        s.Create("Local")->AddComponent<Recorder>(journal);
        GameObject* keeper = s.Create("Keeper");
        keeper->AddComponent<Recorder>(journal);
        s.Create("KeeperChild", keeper);
        DontDestroyOnLoad(keeper);
    });
    list.Add(1, "Second", [journal](Scene& s) { s.Create("Fresh")->AddComponent<Recorder>(journal); });
    return list;
}

}  // namespace

TEST(SceneManager, SceneChangeKeepsOnlyPersistentObjects) {
    std::vector<std::string> j;
    TestWorld w(TwoScenes(&j));
    ASSERT_TRUE(w.Boot(0));
    w.Step();
    Ref<GameObject> local = w.Find("Local");
    Ref<GameObject> keeper = w.Find("Keeper");

    EXPECT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0) << "the change waits for the end of the frame";
    j.clear();
    w.Step();
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
    EXPECT_FALSE(local);
    ASSERT_TRUE(keeper);
    EXPECT_NE(keeper->Find("KeeperChild"), nullptr);
    EXPECT_NE(w.Find("Fresh"), nullptr);
    // Single entries are searched for because the journal also holds the frame's other callbacks.
    EXPECT_NE(std::find(j.begin(), j.end(), "Local:OnDestroy"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "Keeper:OnDestroy"), j.end());
    ASSERT_EQ(w.sceneLoads().size(), 2u);
    // Entry 0 is the load made by Boot. The first Step was frame 1, so the change made in the
    // second is recorded with frame 2.
    EXPECT_EQ(w.sceneLoads()[1].index, 1);
    EXPECT_EQ(w.sceneLoads()[1].frame, 2);
}

TEST(SceneManager, UnknownScenesAreClearErrorsThatChangeNothing) {
    std::vector<std::string> j;
    TestWorld w(TwoScenes(&j));
    EXPECT_FALSE(w.Boot(7));
    // A failed Boot leaves the world usable, so a valid one can follow.
    ASSERT_TRUE(w.Boot(0));
    EXPECT_FALSE(SceneManager::LoadScene(5));
    EXPECT_FALSE(SceneManager::LoadScene(-1));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    auto op = SceneManager::LoadSceneAsync(99);
    // A rejected background load still returns an operation, already done and marked as failed, so
    // a caller polling isDone does not wait forever.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    // Gives a wrongly queued change several frames in which to show itself.
    w.Step(3);
    EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
    EXPECT_TRUE(w.log().Contains("no scene with build index 5"));
    EXPECT_TRUE(w.log().Contains("no scene named \"Nowhere\""));
}

TEST(SceneManager, AsyncLoadReportsGrowingProgressThenDone) {
    std::vector<std::string> j;
    TestWorld w(TwoScenes(&j));
    ASSERT_TRUE(w.Boot(0));
    auto op = SceneManager::LoadSceneAsync(1);
    float last = op->progress;
    int frames = 0;
    // The cap of 100 makes a load that never completes fail the isDone check below instead of
    // hanging the test.
    while (!op->isDone && frames < 100) {
        // Progress stays at or below 0.9 while the old scene is active and reaches 1 only once the
        // load is done.
        EXPECT_LE(op->progress, 0.9f);
        EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
        w.Step();
        EXPECT_GE(op->progress, last);
        last = op->progress;
        ++frames;
    }
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_GT(frames, 2) << "a background load spans several frames";
    EXPECT_EQ(SceneManager::activeSceneIndex(), 1);
}

namespace {
// Declared at namespace scope because a class local to a function cannot have a static data
// member. Nothing here resets instance, so after the scene change it is the Ref that has to report
// the object as gone.
struct Single : Component {
    static inline Ref<Single> instance;
    void Awake() override { instance = this; }
};
}  // namespace

TEST(SceneManager, DestroyedSceneSingletonsReadAsNull) {
    BuildList list;
    list.Add(0, "A", [](Scene& s) { s.Create("S")->AddComponent<Single>(); });
    list.Add(1, "B", [](Scene& s) { s.Create("Empty"); });
    TestWorld w(std::move(list));
    w.Boot(0);
    EXPECT_TRUE(Single::instance);
    SceneManager::LoadScene(1);
    w.Step();
    EXPECT_FALSE(Single::instance);
}
