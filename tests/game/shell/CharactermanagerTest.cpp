/*
 * Checks how the character manager picks the girl's or the boy's body and hands that body's mesh
 * and animator to the runner. The choice comes from a stored flag at creation and from ChangeChar
 * afterwards. Scenes are put together from small helpers: the bodies are made first, then wired
 * into a manager on the runner's object or on a child of it. The manager is reached through its
 * static instance, so the world has to stay alive while a test uses it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/graphics/SkinnedMesh.h"
#include "game/run/Walking_Player.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/PrefKeys.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Holds Refs to both bodies and their components, so that a test can compare what the manager
// shows and what the runner received with the originals.
struct Bodies {
    Ref<GameObject> girl, boy;
    Ref<SkinnedMesh> girlMesh, boyMesh;
    Ref<Animator> girlAnim, boyAnim;
};

// Neither body is switched off here, so an inactive one later is the manager's doing.
Bodies AddBodies(Scene& scene, GameObject* parent) {
    Bodies b;
    GameObject* girl = scene.Create("Girl", parent);
    GameObject* boy = scene.Create("Boy", parent);
    b.girl = girl;
    b.boy = boy;
    b.girlMesh = girl->AddComponent<SkinnedMesh>();
    b.girlAnim = girl->AddComponent<Animator>();
    b.boyMesh = boy->AddComponent<SkinnedMesh>();
    b.boyAnim = boy->AddComponent<Animator>();
    return b;
}

// Must run inside the scene builder, right after the manager is added, so that the references are
// in place when the stored choice is applied.
void Wire(Charactermanager& manager, const Bodies& b) {
    manager.femalemesh = b.girlMesh;
    manager.femaleAnim = b.girlAnim;
    manager.malemesh = b.boyMesh;
    manager.maleAnim = b.boyAnim;
}

// The level's runner: the controller on the root, the switch on a child, both bodies below.
struct RunnerWorld {
    std::unique_ptr<TestWorld> world;
    Bodies bodies;
    Ref<Walking_Player> runner;
};

// On the heap so the scene builder's pointer stays valid for the world's lifetime.
std::unique_ptr<RunnerWorld> MakeRunner(std::optional<int> storedGender, bool withController = true) {
    auto made = std::make_unique<RunnerWorld>();
    RunnerWorld& r = *made;
    engine::BuildList list;
    // This runs while the scene is being built, so the runner and the bodies stay empty until
    // then.
    list.Add(0, "Level", [&r, withController](Scene& scene) {
        GameObject* root = scene.Create("Walking_Player");
        if (withController) r.runner = root->AddComponent<Walking_Player>();
        r.bodies = AddBodies(scene, root);
        Wire(*scene.Create("CharacterManager", root)->AddComponent<Charactermanager>(), r.bodies);
    });
    r.world = std::make_unique<TestWorld>(std::move(list));
    // The flag has to be stored before the boot, because the manager reads it as it is created.
    if (storedGender) r.world->store().SetInt(PrefKeys::genders, *storedGender);
    r.world->Boot(0);
    return made;
}

// Checks that the flag, the two bodies and the runner all tell the same story. For the girl,
// isMale is false, her object is active, his is not, and the runner holds her mesh and animator.
void ExpectShown(const RunnerWorld& r, bool girl) {
    ASSERT_TRUE(Charactermanager::Instance);
    EXPECT_EQ(Charactermanager::Instance->isMale, !girl);
    EXPECT_EQ(r.bodies.girl->activeSelf(), girl);
    EXPECT_EQ(r.bodies.boy->activeSelf(), !girl);
    // Without a controller there is nothing more to compare.
    if (!r.runner) return;
    EXPECT_EQ(r.runner->meshRenderer.get(), (girl ? r.bodies.girlMesh : r.bodies.boyMesh).get());
    EXPECT_EQ(r.runner->anim.get(), (girl ? r.bodies.girlAnim : r.bodies.boyAnim).get());
}

}  // namespace

TEST(Charactermanager, StoredFlagPicksTheBodyAtCreation) {
    struct Case {
        const char* label;
        std::optional<int> stored;
        bool girl;
    };
    // A missing value counts as 0 and gives the girl; any non-zero value, such as 7, gives the
    // boy.
    const Case cases[] = {
        {"empty store", std::nullopt, true},
        {"girl stored", 0, true},
        {"boy stored (a relaunch after choosing him)", 1, false},
        {"any other non-zero value", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto made = MakeRunner(c.stored);
        const RunnerWorld& r = *made;
        EXPECT_EQ(Charactermanager::Instance->WalkPlayer.get(), r.runner.get()) << "found on a parent";
        ExpectShown(r, c.girl);
    }
}

TEST(Charactermanager, ChangeCharSwitchesBodyControllerAndFlag) {
    auto made = MakeRunner(std::nullopt);
    const RunnerWorld& r = *made;
    // Starts from the girl. The repeated false covers choosing the body that is already shown, and
    // the later values switch in both directions.
    for (bool girl : {false, false, true, false, true}) {
        SCOPED_TRACE(girl ? "to girl" : "to boy");
        Charactermanager::Instance->ChangeChar(girl);
        ExpectShown(r, girl);
    }
}

TEST(Charactermanager, FlagIsSetEvenWithoutARunner) {
    auto made = MakeRunner(std::nullopt, /*withController=*/false);
    const RunnerWorld& r = *made;
    ASSERT_FALSE(Charactermanager::Instance->WalkPlayer);
    EXPECT_FALSE(Charactermanager::Instance->isMale);
    Charactermanager::Instance->ChangeChar(false);
    EXPECT_TRUE(Charactermanager::Instance->isMale);
    // Without a controller to drive them, the bodies are left as the scene had them.
    EXPECT_TRUE(r.bodies.girl->activeSelf());
    // Both bodies are still active after ChangeChar: the flag changed, but nothing was hidden.
    EXPECT_TRUE(r.bodies.boy->activeSelf());
    Charactermanager::Instance->ChangeChar(true);
    EXPECT_FALSE(Charactermanager::Instance->isMale);
}

TEST(Charactermanager, ControllerOnTheSameObjectIsFound) {
    Ref<Walking_Player> runner;
    auto w = TestWorld::WithScene([&runner](Scene& scene) {
        GameObject* root = scene.Create("Walking_Player");
        runner = root->AddComponent<Walking_Player>();
        Bodies b = AddBodies(scene, root);
        // The manager sits on the same object as the controller, so its search has to include its
        // own object and not just the parents.
        Wire(*root->AddComponent<Charactermanager>(), b);
    });
    EXPECT_EQ(Charactermanager::Instance->WalkPlayer.get(), runner.get());
    // A mesh on the runner shows that the body was also applied at creation, not merely that the
    // controller was found.
    EXPECT_TRUE(runner->meshRenderer);
}

TEST(Charactermanager, FirstOneCreatedStaysTheInstance) {
    Ref<Charactermanager> first;
    auto w = TestWorld::WithScene([&first](Scene& scene) {
        GameObject* root = scene.Create("Walking_Player");
        root->AddComponent<Walking_Player>();
        Bodies b = AddBodies(scene, root);
        // Created before the second manager on purpose. Both have the same parent and bodies, so
        // the order of creation is what sets them apart.
        first = scene.Create("First", root)->AddComponent<Charactermanager>();
        Wire(*first, b);
        Wire(*scene.Create("Second", root)->AddComponent<Charactermanager>(), b);
    });
    EXPECT_EQ(Charactermanager::Instance.get(), first.get());
}

TEST(Charactermanager, MissingBodiesAreSkipped) {
    Ref<Walking_Player> runner;
    auto w = TestWorld::WithScene([&runner](Scene& scene) {
        GameObject* root = scene.Create("Walking_Player");
        runner = root->AddComponent<Walking_Player>();
        // Nothing is wired, so all four references to meshes and animators stay empty.
        scene.Create("CharacterManager", root)->AddComponent<Charactermanager>();
    });
    Charactermanager::Instance->ChangeChar(false);
    EXPECT_TRUE(Charactermanager::Instance->isMale);
    // With no body to hand over, the runner's mesh and animator stay empty while the flag still
    // changes.
    EXPECT_FALSE(runner->meshRenderer);
    EXPECT_FALSE(runner->anim);
    // Other log levels are allowed; just an error fails the test.
    for (const LogEntry& e : w->log().entries()) EXPECT_NE(e.level, LogLevel::Error) << e.message;
}
