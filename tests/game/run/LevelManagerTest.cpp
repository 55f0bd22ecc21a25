/*
 * Builds small level scenes in code and checks what the level manager makes of them when it starts
 * and when its camera calls run. BuildLevel turns a LevelSetup into a running world with pickups,
 * cameras, sounds and stored preferences, steps it once and returns the handles the tests read.
 * The step tests compare the manager's shares with a table, and the start tests check its lookups
 * and the choice of final sound. The shake tests count running impulses in the camera system, so
 * they show which camera's source was used. Stored preferences have to be in place before the
 * manager starts, which is why the builder writes them first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "game/fight/Player.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/Gamemanager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/PrefKeys.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// What a test may vary. The defaults give a burger step of 3 * 100 / 3 = 100 and a cucumber step
// of 100 / 2 = 50. Tests override members by designated initializers, which must follow the order
// of declaration here.
struct LevelSetup {
    int storedHealth = 100;
    int level = 1;
    int burgers = 3;
    int cucumbers = 2;
    bool bonusFight = false;
    bool boy = false;
    bool withInterface = true;
    // Which cameras carry an impulse source (all by default).
    bool playerCamShakes = true;
    bool enemyCamShakes = true;
    bool finalCamShakes = true;
    bool finalCamEnemyShakes = true;
};

// Handles into one built level. The world is declared first and so destroyed last, after the
// references and clips that go with it.
struct LevelManagerScene {
    std::unique_ptr<TestWorld> world;
    Ref<Gamemanager> manager;
    Ref<InGameUI> ui;
    std::vector<Ref<Burger>> burgers;
    std::vector<Ref<Cucumber>> cucumbers;
    Ref<GameObject> audience;
    std::shared_ptr<const AudioClip> girlFinal, boyFinal;
};

// Creates a camera object under the parent. Without shakes it has no impulse source, so the
// manager finds none on it when it starts.
GameObject* FightCamera(Scene& s, GameObject* parent, const char* name, bool active, bool shakes) {
    GameObject* camera = s.Create(name, parent);
    if (shakes) camera->AddComponent<ImpulseSource>();
    camera->SetActive(active);
    return camera;
}

// On the heap so the scene builder's reference stays valid for the world's lifetime.
std::unique_ptr<LevelManagerScene> BuildLevel(const LevelSetup& setup) {
    // Returning the pointer moves only the pointer. The struct stays at the same address, so the
    // reference captured below remains good.
    auto made = std::make_unique<LevelManagerScene>();
    LevelManagerScene& out = *made;
    out.girlFinal = AudioClipGenerator::Tone("girlFinal", 440.0f, 0.1f);
    out.boyFinal = AudioClipGenerator::Tone("boyFinal", 220.0f, 0.1f);
    // The setup is captured by value and the result by reference, so the builder does not depend
    // on the caller's temporary setup.
    out.world = TestWorld::WithScene([&out, setup](Scene& s) {
        // The preferences are written before any object is created, so components find them
        // whenever they first read them.
        Prefs::SetInt(PrefKeys::playerhealth, setup.storedHealth);
        Prefs::SetInt(PrefKeys::levelnumber, setup.level);
        Prefs::SetInt(PrefKeys::genders, setup.boy ? 1 : 0);

        // Without the interface the manager has no stored health to share and its steps stay 0.
        if (setup.withInterface) {
            out.ui = s.Create("InGameUI")->AddComponent<InGameUI>();
            // A different clip from the one on the manager's own source, so a test can tell which
            // of the two ended up there.
            out.ui->finalSounds = out.boyFinal;
        }
        s.Create("Fighter")->AddComponent<Player>()->isBonus = setup.bonusFight;
        s.Create("Characters")->AddComponent<Charactermanager>();

        // The container's name matters: the manager's field is not assigned here, so it has to
        // find the object by itself.
        GameObject* burgers = s.Create("BurgerParent");
        for (int i = 0; i < setup.burgers; ++i)
            out.burgers.push_back(s.Create("Burger" + std::to_string(i), burgers)->AddComponent<Burger>());
        GameObject* cucumbers = s.Create("CucumberParent");
        for (int i = 0; i < setup.cucumbers; ++i)
            out.cucumbers.push_back(s.Create("Cucumber" + std::to_string(i), cucumbers)->AddComponent<Cucumber>());
        // Left active on purpose, so that the manager hiding it can be seen.
        out.audience = s.Create("New Audience");

        GameObject* object = s.Create("GameManager");
        out.manager = object->AddComponent<Gamemanager>();
        // The girl's clip is what the source holds before the manager starts. It stays for the
        // girl and is replaced for the boy.
        object->AddComponent<AudioSource>()->SetClip(out.girlFinal);
        // The camera fields are assigned by hand, as a scene would do, while cI, cI1 and cI2 are
        // left for the manager to fill. Only playerCam begins active, so a switch to another
        // camera shows as a change.
        out.manager->playerCam = FightCamera(s, object, "playerCam", true, setup.playerCamShakes);
        out.manager->enemyCam = FightCamera(s, object, "enemyCam", false, setup.enemyCamShakes);
        out.manager->FinalCam = FightCamera(s, object, "FinalCam", false, setup.finalCamShakes);
        out.manager->FinalCam_Enemy = FightCamera(s, object, "FinalCam_Enemy", false, setup.finalCamEnemyShakes);
    });
    // Runs the first step, after which the tests can read the manager's lookups and steps.
    out.world->Step();
    return made;
}

// Counts the errors logged so far. Tests compare the count before and after a call, so errors from
// building the scene do not matter.
int ErrorCount(const LogCapture& log) {
    int count = 0;
    for (const LogEntry& entry : log.entries()) count += entry.level == LogLevel::Error ? 1 : 0;
    return count;
}

// A world without a camera system counts as having no shakes, so callers need no null check.
std::size_t RunningShakes() {
    CameraSystem* system = CameraSystem::Find();
    return system ? system->impulseCount() : 0;
}

// One row of the table: the stored health, level and pickup counts going in, and the step expected
// for each kind of pickup.
struct StepCase {
    const char* name;
    int storedHealth;
    int level;
    int burgers;
    int cucumbers;
    float burgerStep;
    float cucumberStep;
};

class LevelManagerSteps : public testing::TestWithParam<StepCase> {};

TEST_P(LevelManagerSteps, StoredHealthIsSharedAmongThePickups) {
    const StepCase& c = GetParam();
    auto level =
        BuildLevel({.storedHealth = c.storedHealth, .level = c.level, .burgers = c.burgers, .cucumbers = c.cucumbers});
    const Gamemanager& manager = *level->manager;
    // The tolerance allows for rounded table values, such as 6.667 for 200 / 30.
    EXPECT_NEAR(manager.Burgervalue, c.burgerStep, 1e-3f);
    EXPECT_NEAR(manager.cucumbervalue, c.cucumberStep, 1e-3f);
    // The manager must also pass its step on to each pickup, not just keep it. With an empty
    // container the loop does nothing.
    for (const Ref<Burger>& burger : level->burgers) EXPECT_FLOAT_EQ(burger->increamentValue, manager.Burgervalue);
    for (const Ref<Cucumber>& cucumber : level->cucumbers)
        EXPECT_FLOAT_EQ(cucumber->increamentValue, manager.cucumbervalue);
}

// The first two rows sit on both sides of the change after level 10: 3 * 100 / 30 = 10, then 2 *
// 100 / 30 = 6.667. The late level gives 2 * 250 / 8 = 62.5 for burgers and 250 / 5 = 50 for
// cucumbers. With 145 health, 3 * 145 / 7 = 62.143 and 145 / 3 = 48.333, so steps are not rounded
// to whole numbers.
INSTANTIATE_TEST_SUITE_P(Table, LevelManagerSteps,
                         testing::Values(StepCase{"Level10ThreeTimesTheHealth", 100, 10, 30, 20, 10.0f, 5.0f},
                                         StepCase{"Level11TwiceTheHealth", 100, 11, 30, 20, 6.667f, 5.0f},
                                         StepCase{"FirstLevelOnePickupEach", 100, 1, 1, 1, 300.0f, 100.0f},
                                         StepCase{"UpgradedHealthLateLevel", 250, 24, 8, 5, 62.5f, 50.0f},
                                         StepCase{"StepsNeedNotBeWhole", 145, 3, 7, 3, 62.143f, 48.333f},
                                         // An empty container would divide by zero: its step stays 0.
                                         StepCase{"NoCucumbers", 100, 5, 10, 0, 30.0f, 0.0f},
                                         StepCase{"NoBurgers", 100, 5, 0, 4, 0.0f, 25.0f}),
                         [](const testing::TestParamInfo<StepCase>& param) { return std::string(param.param.name); });

// The scene does contain both containers with four pickups each, so the empty fields show that the
// manager skipped the lookup, not that it found nothing.
TEST(LevelManagerStart, BonusFightLooksUpNoContainersAndKeepsStepsAtZero) {
    auto level = BuildLevel({.burgers = 4, .cucumbers = 4, .bonusFight = true});
    const Gamemanager& manager = *level->manager;
    EXPECT_FALSE(manager.burgerParnet);
    EXPECT_FALSE(manager.cucumberParnet);
    EXPECT_EQ(manager.Burgervalue, 0.0f);
    EXPECT_EQ(manager.cucumbervalue, 0.0f);
    for (const Ref<Burger>& burger : level->burgers) EXPECT_EQ(burger->increamentValue, 0.0f);
}

TEST(LevelManagerStart, TakesTheSingletonsAndTheNamedObjects) {
    auto level = BuildLevel({});
    const Gamemanager& manager = *level->manager;
    EXPECT_EQ(Gamemanager::Instance.get(), level->manager.get());
    EXPECT_EQ(manager.UI.get(), level->ui.get());
    EXPECT_EQ(manager.burgerParnet->name, "BurgerParent");
    EXPECT_EQ(manager.cucumberParnet->name, "CucumberParent");
    // Compared by identity, since the audience object was created by the builder and never handed
    // to the manager.
    EXPECT_EQ(manager.NewAudience.get(), level->audience.get());
    EXPECT_FALSE(level->audience->activeSelf()) << "the audience waits for the finish line";
    EXPECT_FALSE(manager.startFighting);
    EXPECT_FALSE(manager.isGameOver);
}

TEST(LevelManagerStart, ScreenNeverSleepsAndRunsAtSixtyFrames) {
    // Without the interface, which also keeps the screen awake, so only the manager can have done it.
    auto level = BuildLevel({.withInterface = false});
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_FALSE(level->manager->UI);
    // The default three burgers are in the scene, so the zero comes from the missing interface and
    // not from an empty container.
    EXPECT_EQ(level->manager->Burgervalue, 0.0f) << "no interface, no stored health to share";
}

// A fresh level is built for each gender because the choice is read from the stored preference at
// the start.
TEST(LevelManagerStart, FinalSoundIsTheInterfacesForTheBoyOnly) {
    for (const bool boy : {false, true}) {
        SCOPED_TRACE(boy ? "boy" : "girl");
        auto level = BuildLevel({.boy = boy});
        EXPECT_EQ(level->manager->GetComponent<AudioSource>()->clip(), boy ? level->boyFinal : level->girlFinal);
    }
}

TEST(LevelManagerStart, ImpulseSourcesComeFromPlayerEnemyAndFinalEnemyCameras) {
    auto level = BuildLevel({});
    const Gamemanager& manager = *level->manager;
    // All four cameras carry a source here, so comparing pointers shows that cI2 was taken from
    // FinalCam_Enemy and not from FinalCam.
    EXPECT_EQ(manager.cI.get(), manager.playerCam->GetComponent<ImpulseSource>());
    EXPECT_EQ(manager.cI1.get(), manager.enemyCam->GetComponent<ImpulseSource>());
    EXPECT_EQ(manager.cI2.get(), manager.FinalCam_Enemy->GetComponent<ImpulseSource>());
}

// Only the named camera carries a source, so the count of running shakes tells which one shook.
enum class ShakingCamera { player, enemy, final, finalEnemy };
// The manager calls under test. The first two are the same method, Shake, with true for the player
// and false for the enemy.
enum class Call { shakePlayer, shakeEnemy, finalShake, finalShakeEnemy };

// source names the one camera that has an impulse source, and shakes is the number of impulses
// expected after the call. Zero means the call uses some other camera.
struct ShakeCase {
    const char* name;
    ShakingCamera source;
    Call call;
    std::size_t shakes;
};

class LevelManagerShakes : public testing::TestWithParam<ShakeCase> {};

TEST_P(LevelManagerShakes, EachCallShakesThroughItsOwnSource) {
    const ShakeCase& c = GetParam();
    auto level = BuildLevel({.playerCamShakes = c.source == ShakingCamera::player,
                             .enemyCamShakes = c.source == ShakingCamera::enemy,
                             .finalCamShakes = c.source == ShakingCamera::final,
                             .finalCamEnemyShakes = c.source == ShakingCamera::finalEnemy});
    Gamemanager& manager = *level->manager;
    // Starting from zero means that whatever is counted afterwards comes from the one call below.
    ASSERT_EQ(RunningShakes(), 0u);
    const int errorsBefore = ErrorCount(level->world->log());
    switch (c.call) {
        case Call::shakePlayer:
            manager.Shake(true);
            break;
        case Call::shakeEnemy:
            manager.Shake(false);
            break;
        case Call::finalShake:
            manager.FinalShake();
            break;
        case Call::finalShakeEnemy:
            manager.FinalShake_Enemy();
            break;
    }
    EXPECT_EQ(RunningShakes(), c.shakes);
    // A call whose source is missing must do nothing quietly, so the rows expecting 0 shakes must
    // not log an error either.
    EXPECT_EQ(ErrorCount(level->world->log()), errorsBefore);
}

// Player and enemy blows are each tried on both cameras, which shows that neither falls back to
// the other's source. Both final shakes start two impulses on FinalCam_Enemy. FinalShake gives
// none when only FinalCam has a source, even though FinalCam is the camera it shows.
INSTANTIATE_TEST_SUITE_P(
    Table, LevelManagerShakes,
    testing::Values(ShakeCase{"PlayerBlowOnPlayerCam", ShakingCamera::player, Call::shakePlayer, 1},
                    ShakeCase{"EnemyBlowNotOnPlayerCam", ShakingCamera::player, Call::shakeEnemy, 0},
                    ShakeCase{"EnemyBlowOnEnemyCam", ShakingCamera::enemy, Call::shakeEnemy, 1},
                    ShakeCase{"PlayerBlowNotOnEnemyCam", ShakingCamera::enemy, Call::shakePlayer, 0},
                    ShakeCase{"FinalShakeTwiceOnFinalEnemyCam", ShakingCamera::finalEnemy, Call::finalShake, 2},
                    ShakeCase{"FinalShakeEnemyTwiceOnFinalEnemyCam", ShakingCamera::finalEnemy, Call::finalShakeEnemy,
                              2},
                    ShakeCase{"FinalShakeNotOnFinalCam", ShakingCamera::final, Call::finalShake, 0},
                    ShakeCase{"FinalShakeNotOnPlayerCam", ShakingCamera::player, Call::finalShake, 0}),
    [](const testing::TestParamInfo<ShakeCase>& param) { return std::string(param.param.name); });

// Both final cameras begin inactive in each new level, so the one found active was switched on by
// the call, and the other was left alone.
TEST(LevelManagerCameras, FinalShakesShowTheirOwnCamera) {
    for (const bool enemyWins : {false, true}) {
        SCOPED_TRACE(enemyWins ? "FinalShake_Enemy" : "FinalShake");
        auto level = BuildLevel({});
        Gamemanager& manager = *level->manager;
        if (enemyWins) {
            manager.FinalShake_Enemy();
        } else {
            manager.FinalShake();
        }
        EXPECT_EQ(manager.FinalCam->activeSelf(), !enemyWins);
        EXPECT_EQ(manager.FinalCam_Enemy->activeSelf(), enemyWins);
    }
}

// The argument is true for the player. The enemy camera starts inactive, so it is switched on
// first; otherwise the later check that it goes off would prove nothing.
TEST(LevelManagerCameras, ChangeCameraShowsTheEnemyCameraForTheEnemyOnly) {
    auto level = BuildLevel({});
    Gamemanager& manager = *level->manager;
    manager.ChangeCamera(false);
    EXPECT_TRUE(manager.enemyCam->activeSelf());
    manager.ChangeCamera(true);
    EXPECT_FALSE(manager.enemyCam->activeSelf());
    EXPECT_TRUE(manager.playerCam->activeSelf()) << "only the enemy camera switches";
}

TEST(LevelManagerCameras, CallsWithoutCamerasSkipSilently) {
    auto level = BuildLevel(
        {.playerCamShakes = false, .enemyCamShakes = false, .finalCamShakes = false, .finalCamEnemyShakes = false});
    Gamemanager& manager = *level->manager;
    const int errorsBefore = ErrorCount(level->world->log());
    // Cleared after the manager has started, so the calls meet empty camera fields as well as
    // impulse sources that were never found.
    manager.FinalCam = nullptr;
    manager.FinalCam_Enemy = nullptr;
    manager.enemyCam = nullptr;
    manager.Shake(true);
    manager.Shake(false);
    manager.FinalShake();
    manager.FinalShake_Enemy();
    manager.ChangeCamera(false);
    EXPECT_EQ(RunningShakes(), 0u);
    EXPECT_EQ(ErrorCount(level->world->log()), errorsBefore);
}

}  // namespace
