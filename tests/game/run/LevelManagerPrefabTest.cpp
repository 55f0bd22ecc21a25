// The level manager as every shipped level scene builds it: cameras named after its fields,
// shake sources where it takes them, finite pickup steps from the level's own track.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Prefs.h"
#include "engine/core/Screen.h"
#include "game/fight/Player.h"
#include "game/run/Burger.h"
#include "game/run/CameraFollow.h"
#include "game/run/Cucumber.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/shell/PrefKeys.h"
#include "game/shell/SceneIndices.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Written to the store before the scene boots, so the pickup steps expected below can be worked
// out from a known health.
constexpr int kStoredHealth = 120;

// The parameter is a scene index. The level number kept in the store is one less, so scene 11 is
// level 10.
class LevelManagerPrefab : public testing::TestWithParam<int> {};

TEST_P(LevelManagerPrefab, LevelSceneWiresTheManager) {
    const int index = GetParam();
    TestWorld world;
    world.store().SetInt(PrefKeys::playerhealth, kStoredHealth);
    // Has to be stored before Boot, because the manager's burger share depends on the level
    // number.
    world.store().SetInt(PrefKeys::levelnumber, index - 1);
    ASSERT_TRUE(world.Boot(index));
    world.Step(2);

    Gamemanager* manager = Gamemanager::Instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().name, "GameManager");
    ASSERT_NE(manager->GetComponent<AudioSource>(), nullptr) << "the final sound";

    // Pairs the expected object name with a reference to the manager's own field, so a failure
    // message can say which camera is missing or misnamed.
    struct Camera {
        const char* name;
        const Ref<GameObject>& object;
    };
    for (const Camera& c : {Camera{"playerCam", manager->playerCam}, Camera{"enemyCam", manager->enemyCam},
                            Camera{"FinalCam", manager->FinalCam}, Camera{"FinalCam_Enemy", manager->FinalCam_Enemy},
                            Camera{"endCam", manager->endCam}, Camera{"endCam_Enemy", manager->endCam_Enemy}}) {
        // Stops the test here when a field is empty, since the next two lines dereference it.
        ASSERT_TRUE(c.object) << c.name;
        EXPECT_EQ(c.object->name, c.name);
        EXPECT_NE(c.object->GetComponent<VirtualCamera>(), nullptr) << c.name;
    }
    ASSERT_TRUE(manager->cI);
    ASSERT_TRUE(manager->cI1);
    ASSERT_TRUE(manager->cI2);
    EXPECT_EQ(&manager->cI->gameObject(), manager->playerCam.get());
    EXPECT_EQ(&manager->cI1->gameObject(), manager->enemyCam.get());
    // The third source belongs to FinalCam_Enemy and not to FinalCam, although both are final
    // cameras.
    EXPECT_EQ(&manager->cI2->gameObject(), manager->FinalCam_Enemy.get());
    EXPECT_TRUE(manager->starBlast);
    EXPECT_TRUE(manager->popEffects);
    EXPECT_TRUE(manager->UI);
    ASSERT_TRUE(manager->NewAudience);
    // The field must be set while the object itself is hidden, so the lookup has to come before
    // the hiding.
    EXPECT_FALSE(manager->NewAudience->activeSelf());
    EXPECT_EQ(Screen::targetFrameRate(), 60);

    // Steps shared from the stored health over the level's own pickups; never infinite.
    const bool bonusFight = Player::instance && Player::instance->isBonus;
    // A division by an empty container would give infinity or NaN, which this catches even for
    // levels without pickups.
    EXPECT_TRUE(std::isfinite(manager->Burgervalue));
    EXPECT_TRUE(std::isfinite(manager->cucumbervalue));
    if (!bonusFight) {
        ASSERT_TRUE(manager->burgerParnet);
        ASSERT_TRUE(manager->cucumberParnet);
        const std::size_t burgers = manager->burgerParnet->childCount();
        const std::size_t cucumbers = manager->cucumberParnet->childCount();
        // Up to level 10 the burgers share three times the stored health, later on twice. With 12
        // burgers and 120 health, level 10 gives steps of 30 and level 11 gives 20.
        const float share = index - 1 <= 10 ? 3.0f : 2.0f;
        if (burgers > 0) {
            EXPECT_NEAR(manager->Burgervalue, share * kStoredHealth / static_cast<float>(burgers), 1e-3f);
        }
        // Cucumbers share the health once, whatever the level: 120 over 8 cucumbers is 15 each.
        if (cucumbers > 0) {
            EXPECT_NEAR(manager->cucumbervalue, kStoredHealth / static_cast<float>(cucumbers), 1e-3f);
        }
        // Children without a Burger are skipped here but still count in childCount, so they make
        // the expected step smaller.
        for (const auto& child : manager->burgerParnet->children()) {
            if (auto* burger = child->GetComponent<Burger>()) {
                EXPECT_EQ(burger->increamentValue, manager->Burgervalue);
            }
        }
        // The comparison is exact because each pickup must hold the manager's value itself, not a
        // second calculation of it.
        for (const auto& child : manager->cucumberParnet->children()) {
            if (auto* cucumber = child->GetComponent<Cucumber>()) {
                EXPECT_EQ(cucumber->increamentValue, manager->cucumbervalue);
            }
        }
    } else {
        // A bonus fight leaves both steps at exactly zero, so no tolerance is needed.
        EXPECT_EQ(manager->Burgervalue, 0.0f);
        EXPECT_EQ(manager->cucumbervalue, 0.0f);
    }

    // The run camera chases the runner.
    Walking_Player* runner = world.FindComponent<Walking_Player>();
    ASSERT_NE(runner, nullptr);
    ASSERT_TRUE(runner->walkingCamera);
    auto* chase = runner->walkingCamera->GetComponent<CameraFollow>();
    ASSERT_NE(chase, nullptr);
    EXPECT_EQ(chase->player.get(), &runner->gameObject());
    // The virtual camera must have no follow target of its own, since CameraFollow already holds
    // the runner.
    EXPECT_FALSE(runner->walkingCamera->GetComponent<VirtualCamera>()->follow);
}

// Range leaves out its upper end, so the + 1 is what brings the last level in.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelManagerPrefab,
                         testing::Range(SceneIndices::firstLevel, SceneIndices::lastLevel + 1),
                         [](const testing::TestParamInfo<int>& param) {
                             // Puts the scene index into the test name, so a failing level can be
                             // told from the report.
                             return "Scene" + std::to_string(param.param);
                         });

}  // namespace
