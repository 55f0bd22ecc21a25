/*
 * Pins when component callbacks run: while a scene is built, on activation and enabling, during a
 * frame, and at its end for destroyed objects. Several tests attach Recorders that write
 * "<object>:<callback>" into a local Journal, which is compared after the build or a Step and
 * often cleared between phases. The journal is declared before the world, so it outlives the
 * components that hold its address. The other tests use small local components to catch a value or
 * count updates.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Journal = std::vector<std::string>;

TEST(Lifecycle, EveryAwakeOfABuildRunsBeforeAnyStart) {
    Journal j;
    auto w = TestWorld::WithScene([&](Scene& s) {
        s.Create("A")->AddComponent<Recorder>(&j);
        s.Create("B")->AddComponent<Recorder>(&j);
    });
    // WithScene returns with the scene built and awake but with no frame run.
    EXPECT_EQ(j, (Journal{"A:Awake", "A:OnEnable", "B:Awake", "B:OnEnable"}));
    j.clear();
    w->Step();
    EXPECT_EQ(j, (Journal{"A:Start", "B:Start", "A:Update", "B:Update"}));
}

TEST(Lifecycle, FieldsWiredByTheBuilderAreSetBeforeAwake) {
    struct Reader : Component {
        int wired = 0;
        // -1 tells an Awake that never ran from one that ran and saw the default 0.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = wired; }
    };
    Reader* reader = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        reader = s.Create("R")->AddComponent<Reader>();
        // Set after AddComponent has returned, so the 7 is seen only if Awake is held back until
        // the builder is done.
        reader->wired = 7;
    });
    EXPECT_EQ(reader->seenInAwake, 7);
}

TEST(Lifecycle, ComponentOnInactiveObjectWaitsForFirstActivation) {
    Journal j;
    GameObject* hidden = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* parent = s.Create("Parent");
        hidden = s.Create("C", parent);
        hidden->AddComponent<Recorder>(&j);
        // The parent is switched off, not the object itself, and only after the component was
        // added. Awake is still pending then, so it is held back.
        parent->SetActive(false);
    });
    w->Step(3);
    EXPECT_TRUE(j.empty());

    // Activation wakes the component inside this call, with no step needed. Start still waits for
    // the next frame.
    w->Find("Parent")->SetActive(true);
    EXPECT_EQ(j, (Journal{"C:Awake", "C:OnEnable"}));
    j.clear();
    w->Step();
    EXPECT_EQ(j, (Journal{"C:Start", "C:Update"}));

    j.clear();
    hidden->SetActive(false);
    hidden->SetActive(true);
    w->Step();
    EXPECT_EQ(j, (Journal{"C:OnDisable", "C:OnEnable", "C:Update"})) << "Awake and Start run only once";
}

TEST(Lifecycle, DisabledComponentIsAwokenButNotStartedOrUpdated) {
    Journal j;
    Recorder* r = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        r = s.Create("D")->AddComponent<Recorder>(&j);
        // Only the component is off while its object stays active, so Awake runs, but OnEnable and
        // Start wait for SetEnabled(true).
        r->SetEnabled(false);
    });
    w->Step(2);
    EXPECT_EQ(j, (Journal{"D:Awake"}));
    r->SetEnabled(true);
    w->Step();
    EXPECT_EQ(j, (Journal{"D:Awake", "D:OnEnable", "D:Start", "D:Update"}));
}

TEST(Lifecycle, ComponentAddedAtRunTimeStartsOnTheNextFrame) {
    Journal j;
    struct Spawner : Component {
        Journal* journal = nullptr;
        // Limits the spawner to one object. Without it the second step would add another "Late"
        // and its entries.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            CreateObject("Late")->AddComponent<Recorder>(journal);
        }
    };
    auto w = TestWorld::WithScene([&](Scene& s) { s.Create("S")->AddComponent<Spawner>()->journal = &j; });
    w->Step();
    // Awake and OnEnable come in the frame that adds the component. Start and the first Update
    // come one frame later.
    EXPECT_EQ(j, (Journal{"Late:Awake", "Late:OnEnable"}));
    w->Step();
    EXPECT_EQ(j, (Journal{"Late:Awake", "Late:OnEnable", "Late:Start", "Late:Update"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    Journal j;
    GameObject* doomed = nullptr;
    Ref<Recorder> ref;
    auto w = TestWorld::WithScene([&](Scene& s) {
        doomed = s.Create("X");
        ref = doomed->AddComponent<Recorder>(&j);
        s.Create("Child", doomed)->AddComponent<Recorder>(&j);
    });
    w->Step();
    j.clear();
    // Called between frames, so the frame that has to end is the next step: both objects get one
    // more Update first.
    Destroy(doomed);
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    w->Step();
    EXPECT_FALSE(ref);
    // Teardown goes callback by callback over the tree: OnDisable for parent and child, then
    // OnDestroy for both.
    EXPECT_EQ(
        j, (Journal{"X:Update", "Child:Update", "X:OnDisable", "Child:OnDisable", "X:OnDestroy", "Child:OnDestroy"}));
    EXPECT_EQ(w->Find("X"), nullptr);
    EXPECT_EQ(w->Find("Child"), nullptr);
}

TEST(Lifecycle, DeadRefIsAClearErrorAndTheFrameGoesOn) {
    struct User : Component {
        Ref<GameObject> target;
        // Works in the first step, since the target dies only at the end of it, and fails in the
        // second.
        void Update() override { target->SetActive(true); }
    };
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    Counter* counter = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* t = s.Create("Target");
        s.Create("User")->AddComponent<User>()->target = t;
        // Created after "User", so its Update comes after the failing one. It reaches 2 only if
        // the error stops that one callback and not the frame.
        counter = s.Create("Counter")->AddComponent<Counter>();
    });
    Destroy(w->Find("Target"));
    w->Step();
    w->Step();
    EXPECT_EQ(counter->updates, 2);
    EXPECT_TRUE(w->log().Contains("destroyed or missing object"));
    // A Ref that was never set throws as well, and outside a callback the error reaches the
    // caller.
    EXPECT_THROW(*Ref<GameObject>(), DeadRefError);
}

TEST(Lifecycle, LookupsFindComponentsInChildrenParentsAndTheScene) {
    struct Marker : Component {};
    auto w = TestWorld::WithScene([&](Scene& s) {
        GameObject* root = s.Create("Root");
        GameObject* mid = s.Create("Mid", root);
        s.Create("Leaf", mid)->AddComponent<Marker>();
        GameObject* off = s.Create("Off", root);
        off->AddComponent<Marker>();
        off->SetActive(false);
    });
    GameObject* root = w->Find("Root");
    GameObject* leaf = w->Find("Root/Mid/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), leaf->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u) << "inactive objects are skipped";
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search goes upward only, so the marker on Mid's own child is not found. The search from
    // Leaf, below, begins at Leaf itself.
    EXPECT_EQ(w->Find("Mid")->GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leaf->GetComponent<Marker>());
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(FindObject("Off"), nullptr) << "inactive objects are not found by name";
    EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
    // Access by index counts inactive children too, in order of creation: Mid is 0, Off is 1.
    EXPECT_EQ(root->child(1)->name, "Off");
}
