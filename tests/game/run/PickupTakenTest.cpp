/*
 * Covers what happens to a pickup when the runner touches it: its sound, its shrink, its removal,
 * the tutorial hint and the move onto a rotating platform. The helpers build a scene with one
 * pickup ahead of the runner and fix its step, and the tests then teleport the runner onto it and
 * let time pass. Pickups are held through Ref, so a test can ask whether one still exists after it
 * may have been destroyed.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/PickupItems.h"
#include "game/shell/AudioManager.h"
#include "tests/game/run/PickupTestScene.h"

using namespace engine;

namespace {

constexpr glm::vec3 kItemAt{0.0f, 0.0f, 5.0f};

// The shared item choice outlives scenes, so every test starts from a fresh game.
class PickupTaken : public ::testing::Test {
protected:
    void SetUp() override { ResetPickupChoice(); }
};

struct BurgerScene {
    PickupTestScene scene;
    Ref<Burger> burger;
};

// The step is set after Build because the level's start hands every pickup its own step and would
// replace an earlier value.
BurgerScene WithBurger(float step) {
    BurgerScene out;
    out.scene = PickupTestScene::Build({{}, [&](Scene& s) { out.burger = AddTestBurger(s, kItemAt); }});
    out.burger->increamentValue = step;
    return out;
}

struct CucumberScene {
    PickupTestScene scene;
    Ref<Cucumber> cucumber;
};

// A wall and a plain cucumber are the same component with a different prefab, so one helper serves
// both.
CucumberScene WithCucumber(float step, bool wall) {
    CucumberScene out;
    out.scene = PickupTestScene::Build(
        {{}, [&](Scene& s) { out.cucumber = wall ? AddTestCucumberWall(s, kItemAt) : AddTestCucumber(s, kItemAt); }});
    out.cucumber->increamentValue = step;
    return out;
}

}  // namespace

TEST_F(PickupTaken, BurgerShrinksPlaysBigAndIsGoneAfterAFifthOfASecondAndMore) {
    auto [scene, burger] = WithBurger(10.0f);
    // Makes sure that the sound heard later comes from the touch and not from the start of the
    // level.
    ASSERT_FALSE(PickupTestScene::SoundPlaying("big"));
    scene.MoveRunnerTo(kItemAt);
    EXPECT_TRUE(PickupTestScene::SoundPlaying("big"));
    EXPECT_FALSE(PickupTestScene::SoundPlaying("small"));
    ASSERT_TRUE(burger);
    EXPECT_LT(burger->transform().localScale().x, 1.0f) << "shrinking from the touch on";
    // The shrink lasts 0.3 s from the touch: after 0.2 s the burger must still be there, and the
    // further 0.15 s brings the total to at least 0.35 s, past the end.
    scene.world->StepSeconds(0.2f);
    EXPECT_TRUE(burger) << "still shrinking";
    scene.world->StepSeconds(0.15f);
    EXPECT_FALSE(burger) << "destroyed when the 0.3 s shrink completes";
}

TEST_F(PickupTaken, CucumberShrinksPlaysSmallAndIsGone) {
    auto [scene, cucumber] = WithCucumber(5.0f, false);
    scene.MoveRunnerTo(kItemAt);
    EXPECT_TRUE(PickupTestScene::SoundPlaying("small"));
    EXPECT_FALSE(PickupTestScene::SoundPlaying("wall"));
    // Read while the cucumber still exists; after the shrink the Ref would be empty.
    EXPECT_FLOAT_EQ(cucumber->increamentValue, 5.0f) << "only a wall multiplies its step";
    scene.world->StepSeconds(0.35f);
    EXPECT_FALSE(cucumber);
}

TEST_F(PickupTaken, WallQuadruplesItsStepOnceAndStays) {
    auto [scene, wall] = WithCucumber(5.0f, true);
    scene.MoveRunnerTo(kItemAt);
    EXPECT_TRUE(PickupTestScene::SoundPlaying("wall"));
    EXPECT_FALSE(PickupTestScene::SoundPlaying("small"));
    // The wall writes the product back into its own field, 5 x 4 = 20. A second action would make
    // it 80, which the check after the return rules out.
    EXPECT_FLOAT_EQ(wall->increamentValue, 20.0f);
    // Leave and come back: the wall has acted.
    scene.MoveRunnerTo(kRunnerAway);
    scene.MoveRunnerTo(kItemAt);
    EXPECT_FLOAT_EQ(wall->increamentValue, 20.0f) << "a wall acts once";
    // More than three times a pickup's shrink time, so a wall that had started to shrink would be
    // gone or smaller by now.
    scene.world->StepSeconds(1.0f);
    ASSERT_TRUE(wall) << "a wall stays for the whole level";
    EXPECT_FLOAT_EQ(wall->transform().localScale().x, 1.0f);
}

TEST_F(PickupTaken, OnlyTheRunnerTakesAPickup) {
    auto [scene, burger] = WithBurger(10.0f);
    // Pickups know the runner by its tag, so without it the same body passes through and neither
    // sound, health nor burger changes.
    scene.runnerObject->tag = "Untagged";
    scene.MoveRunnerTo(kItemAt);
    scene.world->StepSeconds(0.5f);
    EXPECT_TRUE(burger);
    EXPECT_FALSE(PickupTestScene::SoundPlaying("big"));
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, kStartHealth);
}

TEST_F(PickupTaken, WithoutSoundPlayerOrRunnerAPickupStillGoes) {
    auto [scene, burger] = WithBurger(10.0f);
    // Both things a burger works with at the touch are taken away: the interface's link to the
    // runner and the sound player. The pickup must still finish its shrink and disappear.
    InGameUI::instance->walkingPlayer = nullptr;
    Destroy(&AudioManager::instance->gameObject());
    // A frame passes between the destroy call and the touch, so the sound player is gone when the
    // burger is reached.
    scene.world->Step();
    scene.MoveRunnerTo(kItemAt);
    scene.world->StepSeconds(0.35f);
    EXPECT_FALSE(burger);
}

// ---- Tutorial hints ---------------------------------------------------------------------------

struct TutorialCase {
    const char* name;
    bool cucumber;
    bool isTutorial;
    bool hintPlays;
    bool isTutorialAfter;
};

// Takes its SetUp from PickupTaken, so each case also starts with the shared item choice reset.
class PickupTutorial : public PickupTaken, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(PickupTutorial, HintFollowsEachFamilysSense) {
    const TutorialCase& c = GetParam();
    Ref<Animator> hint;
    Ref<Burger> burger;
    Ref<Cucumber> cucumber;
    // Hint and flag are set inside the callback, before the level wakes, so the pickup has them
    // from its first frame.
    auto scene = PickupTestScene::Build({{}, [&](Scene& s) {
                                             hint = s.Create("Hint")->AddComponent<Animator>();
                                             if (c.cucumber) {
                                                 cucumber = AddTestCucumber(s, kItemAt);
                                                 cucumber->isTutorial = c.isTutorial;
                                                 cucumber->tutAnim = hint.get();
                                             } else {
                                                 burger = AddTestBurger(s, kItemAt);
                                                 burger->isTutorial = c.isTutorial;
                                                 burger->tutAnim = hint.get();
                                             }
                                         }});
    scene.MoveRunnerTo(kItemAt);
    // Both families fire the trigger named "burger", also when a cucumber is touched. The
    // animator's log counts it, so a hint fired twice fails as well.
    EXPECT_EQ(hint->log().Count(AnimatorLogKind::Trigger, "burger"), c.hintPlays ? 1 : 0);
    EXPECT_EQ(c.cucumber ? cucumber->isTutorial : burger->isTutorial, c.isTutorialAfter);
}

// The flag has opposite meanings in the two families. A burger plays its hint when the flag is set
// and then clears it; a cucumber plays when the flag is clear and then sets it. The flag therefore
// ends false for burgers and true for cucumbers, whatever it was before.
INSTANTIATE_TEST_SUITE_P(Families, PickupTutorial,
                         ::testing::Values(TutorialCase{"BurgerTutorial", false, true, true, false},
                                           TutorialCase{"BurgerPlain", false, false, false, false},
                                           TutorialCase{"CucumberClear", true, false, true, true},
                                           TutorialCase{"CucumberSet", true, true, false, true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(PickupTaken, CucumberHintWithoutControllerIsSkipped) {
    // This helper leaves the cucumber's tutAnim unset, and the touch must get by without it.
    auto [scene, cucumber] = WithCucumber(5.0f, false);
    scene.MoveRunnerTo(kItemAt);
    EXPECT_TRUE(cucumber->isTutorial) << "the flag is set although there is no hint to play";
}

// ---- Rotating platforms -------------------------------------------------------------------------

TEST_F(PickupTaken, PickupMovesOntoItsPlatformOneSecondAfterStartKeepingItsPlace) {
    Ref<Burger> burger;
    Ref<GameObject> platform;
    auto scene = PickupTestScene::Build({{}, [&](Scene& s) {
                                             GameObject* spinner = s.Create("spinner");
                                             spinner->transform.SetPosition({0.5f, 0.0f, 8.0f});
                                             // The platform is both moved and turned, so a pickup
                                             // that kept its local position on the change of
                                             // parent would land somewhere else and fail the
                                             // checks below.
                                             spinner->transform.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
                                             platform = spinner;
                                             burger = AddTestBurger(s, {1.0f, 0.2f, 8.5f});
                                             burger->changeParent = true;
                                             burger->rotatingPlatform = spinner;
                                         }});
    // The two waits stand on either side of the one-second mark, at about 0.9 s and 1.1 s after
    // the start.
    scene.world->StepSeconds(0.9f);
    EXPECT_NE(burger->gameObject().parent(), platform.get());
    scene.world->StepSeconds(0.2f);
    EXPECT_EQ(burger->gameObject().parent(), platform.get());
    const glm::vec3 p = burger->transform().position();
    // The position goes through the platform's rotation and back, so a small rounding error is
    // allowed.
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.2f, 1e-4f);
    EXPECT_NEAR(p.z, 8.5f, 1e-4f);
}
