/*
 * Checks which of the fighter's two models is shown and how the bones of both are switched between
 * held and thrown. The stored gender decides the model that anim refers to, and throwing the
 * ragdoll disables that animator but frees the bodies of both models. Every test calls BeginFight
 * before it touches the fighter.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/game/fight/PlayerTestScene.h"

using namespace engine;

namespace {

TEST(PlayerCharacter, ShowsTheModelOfTheStoredGender) {
    for (const int gender : {0, 1}) {
        SCOPED_TRACE("gender " + std::to_string(gender));
        PlayerFightScene level = PlayerFightScene::Build({.gender = gender});
        level.BeginFight();
        Player& fighter = *level.fighter;
        const bool boy = gender == 1;
        Animator* shown = boy ? level.boy : level.girl;
        Animator* hidden = boy ? level.girl : level.boy;
        EXPECT_TRUE(shown->gameObject().activeSelf());
        EXPECT_FALSE(hidden->gameObject().activeSelf());
        EXPECT_EQ(fighter.anim.get(), shown);
        EXPECT_EQ(fighter.blendshape.get(), shown->GetComponent<SkinnedMesh>());
        // Both skin links are set whichever model is shown; anim and blendshape are the ones that
        // follow the gender.
        EXPECT_EQ(fighter.maleSkin.get(), level.boy->GetComponent<SkinnedMesh>());
        EXPECT_EQ(fighter.femaleSkin.get(), level.girl->GetComponent<SkinnedMesh>());
    }
}

TEST(PlayerCharacter, SwitchesWhenTheGenderChangesInTheLevel) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.BeginFight();
    level.ui->genderPref = 1;  // the shop's close button after a switch
    // The model is picked from genderPref, so the new value has to be in place before this call.
    level.fighter->ActiveSelectedCharacter();
    EXPECT_EQ(level.fighter->anim.get(), level.boy);
    EXPECT_TRUE(level.boy->gameObject().activeSelf());
    EXPECT_FALSE(level.girl->gameObject().activeSelf());
}

TEST(PlayerRagdoll, HeldStillUntilThrown) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.BeginFight();
    Player& fighter = *level.fighter;
    ASSERT_EQ(fighter.rigidbodies.size(), 2u) << "both models' bones";
    for (auto& body : fighter.rigidbodies) {
        // A kinematic body ignores forces, and a trigger collider pushes nothing away, so the
        // bones cannot disturb the fight while they are held.
        EXPECT_TRUE(body->isKinematic());
        EXPECT_TRUE(body->GetComponent<Collider>()->isTrigger());
    }

    fighter.ActiveRagdoll();
    EXPECT_FALSE(fighter.anim->enabled()) << "the controller lets go";
    for (auto& body : fighter.rigidbodies) {
        EXPECT_FALSE(body->isKinematic());
        EXPECT_FALSE(body->GetComponent<Collider>()->isTrigger());
    }
    Rigidbody& shown = *level.girl->GetComponent<Rigidbody>();
    // An impulse changes velocity by itself divided by the mass, so a bone of mass 2 would leave
    // at 2.5 forward and 5 up. No frame runs between the throw and the reading, so gravity has not
    // yet changed the result.
    const glm::vec3 expected = (5.0f * fighter.transform().forward() + 10.0f * fighter.transform().up()) / shown.mass();
    const glm::vec3 velocity = shown.velocity();
    EXPECT_NEAR(velocity.x, expected.x, 1e-3f);
    EXPECT_NEAR(velocity.y, expected.y, 1e-3f);
    EXPECT_NEAR(velocity.z, expected.z, 1e-3f);

    fighter.DeactiveRagdoll();
    for (auto& body : fighter.rigidbodies) EXPECT_TRUE(body->isKinematic());
}

TEST(PlayerRagdoll, TheBoysBonesAreThrownTooWhenHeWasHiddenAtTheStart) {
    PlayerFightScene level = PlayerFightScene::Build();
    level.BeginFight();
    level.ui->genderPref = 1;
    level.fighter->ActiveSelectedCharacter();
    // The boy was hidden when the fight began, so his bones are freed only if the list of bodies
    // also took in those of the inactive model.
    level.fighter->ActiveRagdoll();
    EXPECT_FALSE(level.boy->GetComponent<Rigidbody>()->isKinematic());
    EXPECT_FALSE(level.boy->enabled());
}

}  // namespace
