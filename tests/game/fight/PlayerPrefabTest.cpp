/*
 * Boots scenes by number and checks that the fighter in them has the links, models and flags the
 * fight relies on. Two frames run before anything is read, so that the instances and whatever is
 * set up at start are in place. One test goes through the wiring in detail, the other compares
 * whether the fighter is shown from the beginning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr int kFightOnlyScene = 14;
constexpr int kNormalScene = 2;
constexpr int kBonusFightScene = 6;

TEST(PlayerPrefab, FighterOfALevelSceneIsWiredForTheFight) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(kFightOnlyScene));
    world.Step(2);
    ASSERT_TRUE(Player::instance);
    Player& fighter = *Player::instance;

    ASSERT_TRUE(fighter.femaleplayer && fighter.malePlayer);
    // Two links to the same model would pass the check above, so the addresses are compared too.
    EXPECT_NE(fighter.femaleplayer.get(), fighter.malePlayer.get());
    for (const auto* skin : {fighter.femaleSkin.get(), fighter.maleSkin.get()}) {
        ASSERT_NE(skin, nullptr);
        const auto mesh = skin->ResolvedMesh();
        ASSERT_TRUE(mesh && !mesh->blendShapes.empty());
        // The fat shape is expected at index 0, so a mesh with its shapes in another order fails
        // here.
        EXPECT_EQ(mesh->blendShapes[0].name, "fat") << "blend shape 0 is the fat shape";
    }
    EXPECT_EQ(fighter.femaleSkin->gameObject().parent(), &fighter.gameObject());
    EXPECT_TRUE(fighter.anim && fighter.blendshape);

    ASSERT_TRUE(fighter.hitParticle);
    EXPECT_TRUE(fighter.hitparticleSystem);
    ASSERT_EQ(fighter.audioSources.size(), 2u) << "the hit voice and the thud";

    ASSERT_TRUE(fighter.barMeter && fighter.barObject && fighter.barParent);
    EXPECT_EQ(fighter.barObject->name, "arrow");
    EXPECT_EQ(fighter.barParent->name, "barParent");
    EXPECT_TRUE(fighter.FightingArena);
    EXPECT_FALSE(fighter.canHit) << "taps count from the first turn";

    ASSERT_EQ(fighter.rigidbodies.size(), 2u) << "one body per model";
    for (auto& body : fighter.rigidbodies) {
        EXPECT_NE(&body->gameObject(), &fighter.gameObject()) << "bones are child bodies";
        // Forces do not move a kinematic body and a trigger collider pushes nothing, so the bones
        // leave the animated fighter alone until a ragdoll is wanted.
        EXPECT_TRUE(body->isKinematic());
        ASSERT_NE(body->GetComponent<engine::Collider>(), nullptr);
        EXPECT_TRUE(body->GetComponent<engine::Collider>()->isTrigger());
    }

    ASSERT_TRUE(Gamemanager::Instance);
    Gamemanager& manager = *Gamemanager::Instance;
    for (const auto* camera : {manager.enemyCam.get(), manager.endCam.get(), manager.endCam_Enemy.get()}) {
        ASSERT_NE(camera, nullptr);
        EXPECT_FALSE(camera->activeSelf()) << camera->name;
    }
    EXPECT_TRUE(manager.popEffects);
}

TEST(PlayerPrefab, LevelKindDecidesWhetherTheFighterWaitsHidden) {
    struct Case {
        int scene;
        bool shownAtStart;
    };
    for (const Case& c : {Case{kNormalScene, false}, Case{kBonusFightScene, true}}) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        // The world lives inside the loop, so each scene boots into its own world, which is gone
        // before the next one.
        TestWorld world;
        ASSERT_TRUE(world.Boot(c.scene));
        world.Step(2);
        ASSERT_TRUE(Player::instance);
        EXPECT_EQ(Player::instance->gameObject().activeSelf(), c.shownAtStart);
        EXPECT_EQ(Player::instance->isBonus, c.scene == kBonusFightScene);
    }
}

}  // namespace
