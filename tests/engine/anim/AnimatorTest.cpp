/*
 * Exercises the animator as a store of named parameters that also picks a pose, keeps a log of
 * changes and runs a clock for the current pose. The fixture builds a one-object scene, and the
 * tests change parameters between world steps. What takes effect at once and what waits for a
 * frame is therefore part of what is checked. Values, log entries and parameter kinds are read
 * back directly, while the pose is mostly read after a step.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The world owns the scene and with it the animator, so the raw pointer is good for as long as the
// world is. The first step lets the component start before a test touches it.
struct AnimatorFixture : ::testing::Test {
    void SetUp() override {
        world = TestWorld::WithScene([&](Scene& s) { anim = s.Create("Runner")->AddComponent<Animator>(); });
        world->Step();
    }
    std::unique_ptr<TestWorld> world;
    Animator* anim = nullptr;
};

}  // namespace

TEST_F(AnimatorFixture, ParametersReadBackWhatWasSet) {
    EXPECT_FALSE(anim->GetBool("Attack"));
    EXPECT_EQ(anim->GetInteger("hitno"), 0);
    EXPECT_EQ(anim->GetFloat("blend"), 0.0f);
    EXPECT_FALSE(anim->GetTrigger("walk"));
    // Reading an unset name gives false or zero but does not create it: Attack was read above and
    // still does not exist.
    EXPECT_FALSE(anim->HasParameter("Attack"));

    anim->SetBool("Attack", true);
    anim->SetInteger("hitno", 7);
    anim->SetFloat("blend", 0.25f);
    anim->SetTrigger("walk");
    EXPECT_TRUE(anim->GetBool("Attack"));
    EXPECT_EQ(anim->GetInteger("hitno"), 7);
    EXPECT_EQ(anim->GetFloat("blend"), 0.25f);
    EXPECT_TRUE(anim->GetTrigger("walk"));
    EXPECT_TRUE(anim->HasParameter("hitno"));

    anim->SetBool("Attack", false);
    anim->SetInteger("hitno", -2);
    EXPECT_FALSE(anim->GetBool("Attack"));
    EXPECT_EQ(anim->GetInteger("hitno"), -2);
    EXPECT_FALSE(anim->GetBool("attack")) << "names are case-sensitive";
}

TEST_F(AnimatorFixture, TheLogRecordsEveryChangeInOrderWithItsFrame) {
    // Read before any change. The single step below moves the later entries to first + 1.
    const std::int64_t first = Time::frameCount();
    anim->SetTrigger("jump");
    anim->SetBool("Attack", true);
    world->Step();
    anim->SetInteger("hitno", 3);
    anim->SetFloat("blend", 0.5f);
    anim->SetSpeed(2.0f);
    anim->ResetTrigger("jump");

    // The log stores every kind of value as a float: true and a set trigger become 1, a reset
    // trigger 0.
    const std::vector<AnimatorLogEntry> expected = {
        {first, AnimatorLogKind::Trigger, "jump", 1.0f},  {first, AnimatorLogKind::Bool, "Attack", 1.0f},
        {first + 1, AnimatorLogKind::Int, "hitno", 3.0f}, {first + 1, AnimatorLogKind::Float, "blend", 0.5f},
        {first + 1, AnimatorLogKind::Speed, "", 2.0f},    {first + 1, AnimatorLogKind::ResetTrigger, "jump", 0.0f},
    };
    const auto& log = anim->log();
    ASSERT_EQ(log.size(), expected.size()) << log.ToString();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log[i], expected[i]) << "entry " << i;
    EXPECT_EQ(log.Count(AnimatorLogKind::Trigger, "jump"), 1);
}

TEST_F(AnimatorFixture, ATriggerLastsUntilTheNextFramesLateUpdate) {
    // Sets the trigger from its Update, as game code does.
    struct Setter : Component {
        Ref<Animator> target;
        bool fire = false;
        void Update() override {
            if (fire) target->SetTrigger("walk");
            // Cleared after use, so one request sets the trigger in one frame and a later step
            // cannot renew it.
            fire = false;
        }
    };
    Setter* setter = anim->gameObject().AddComponent<Setter>();
    setter->target = anim;
    // Without this step the component's start would fall into the frame under test.
    world->Step();  // Setter starts
    setter->fire = true;
    world->Step();
    // The trigger is set during Update and must survive the late update of that same frame, so
    // that other code can still see it. The late update of the next frame clears it.
    EXPECT_TRUE(anim->GetTrigger("walk")) << "consumed in the frame that set it";
    world->Step();
    EXPECT_FALSE(anim->GetTrigger("walk"));

    anim->SetTrigger("smile");
    // Consuming reports whether the trigger was set and clears it in the same call, so a second
    // call gets false.
    EXPECT_TRUE(anim->ConsumeTrigger("smile"));
    EXPECT_FALSE(anim->ConsumeTrigger("smile"));
    anim->SetTrigger("smile");
    anim->ResetTrigger("smile");
    EXPECT_FALSE(anim->GetTrigger("smile"));
}

TEST_F(AnimatorFixture, SettingANameAsAnotherKindIsRefused) {
    anim->SetInteger("hitno", 4);
    anim->SetBool("hitno", true);
    anim->SetTrigger("hitno");
    EXPECT_EQ(anim->GetInteger("hitno"), 4);
    // The refused bool and the refused trigger each write a warning. The first kind given to a
    // name stands, and the log of changes holds just the accepted integer.
    EXPECT_EQ(world->log().Count("parameter 'hitno' is int, not"), 2);
    EXPECT_EQ(anim->log().size(), 1u);
    // NaN is refused before the parameter is created, so the name stays unknown.
    anim->SetFloat("blend", std::nanf(""));
    EXPECT_FALSE(anim->HasParameter("blend"));
}

TEST_F(AnimatorFixture, ThePoseIsTheLatestTriggerOrTrueBool) {
    struct Step {
        std::function<void(Animator&)> change;
        const char* pose;
    };
    // The steps build on one another. Setting Attack false uncovers walk again, as the trigger's
    // pose is remembered beneath the bool. A later jump wins over dance although dance is still
    // true, and clearing dance then changes nothing. Integers do not affect the pose.
    const Step steps[] = {
        {[](Animator&) {}, "Idle"},
        {[](Animator& a) { a.SetTrigger("walk"); }, "walk"},
        {[](Animator& a) { a.SetBool("Attack", true); }, "Attack"},
        {[](Animator& a) { a.SetBool("Attack", true); }, "Attack"},
        {[](Animator& a) { a.SetBool("Attack", false); }, "walk"},
        {[](Animator& a) { a.SetBool("dance", true); }, "dance"},
        {[](Animator& a) { a.SetTrigger("jump"); }, "jump"},
        {[](Animator& a) { a.SetInteger("hitno", 2); }, "jump"},
        {[](Animator& a) { a.SetBool("dance", false); }, "jump"},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i].change(*anim);
        world->Step();
        EXPECT_EQ(anim->currentState(), steps[i].pose) << "step " << i;
    }
}

TEST_F(AnimatorFixture, SwitchedOffItKeepsValuesButFreezesThePose) {
    anim->SetTrigger("walk");
    world->Step(3);
    anim->SetEnabled(false);
    anim->SetTrigger("fall");
    anim->SetBool("Attack", true);
    world->Step(5);
    EXPECT_EQ(anim->currentState(), "walk");
    EXPECT_TRUE(anim->GetBool("Attack"));
    // The late update that would clear the trigger does not run while the animator is off, so it
    // outlives five frames.
    EXPECT_TRUE(anim->GetTrigger("fall")) << "waits for the controller to run";
    EXPECT_EQ(anim->log().Count(AnimatorLogKind::Enabled), 1);

    anim->SetEnabled(true);
    // Read without a step in between: switching on picks the pose at once. Attack wins because it
    // was set after fall.
    EXPECT_EQ(anim->currentState(), "Attack");
    world->Step();
    EXPECT_FALSE(anim->GetTrigger("fall"));
    // A reference to the live log, so the check at the end sees the entry that deactivating the
    // object adds.
    const auto& log = anim->log();
    EXPECT_EQ(log.Count(AnimatorLogKind::Enabled), 2);
    EXPECT_EQ(log[log.size() - 1].kind, AnimatorLogKind::Enabled);
    EXPECT_EQ(log[log.size() - 1].value, 1.0f);

    anim->gameObject().SetActive(false);  // off with its object too
    EXPECT_EQ(log[log.size() - 1].value, 0.0f);
}

TEST_F(AnimatorFixture, StateTimeRunsAtTheSpeedAndRestartsWithEachPose) {
    anim->SetTrigger("walk");
    world->Step();  // the new pose starts
    anim->SetSpeed(2.0f);
    world->Step(30);
    // Thirty frames of 1/60 s are half a second, doubled by the speed to 1.0.
    EXPECT_NEAR(anim->stateTime(), 1.0f, 1e-4f);
    anim->SetEnabled(false);
    world->Step(30);
    EXPECT_NEAR(anim->stateTime(), 1.0f, 1e-4f);
    anim->SetEnabled(true);
    anim->SetTrigger("walk");  // the same pose again plays it from the start
    world->Step();
    // Exactly zero, because the frame that starts a pose does not advance its clock. For the same
    // reason the first step above adds nothing to the 1.0.
    EXPECT_EQ(anim->stateTime(), 0.0f);

    // A negative speed is refused with a warning, and the former speed stays.
    anim->SetSpeed(-1.0f);
    EXPECT_EQ(anim->speed(), 2.0f);
    EXPECT_TRUE(world->log().Contains("speed -1"));
}

TEST_F(AnimatorFixture, TheLogKeepsOnlyTheNewestEntries) {
    anim->SetLogCapacity(4);
    for (int i = 0; i < 10; ++i) anim->SetInteger("hitno", i);
    const auto& log = anim->log();
    ASSERT_EQ(log.size(), 4u);
    // Ten changes into room for four push out the values 0 to 5, which is the six counted as
    // dropped. Index 0 is then the oldest one left, 6.
    EXPECT_EQ(log[0].value, 6.0f);
    EXPECT_EQ(log[3].value, 9.0f);
    EXPECT_EQ(log.dropped(), 6u);
}
