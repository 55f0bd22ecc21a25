/*
 * Checks routines, delayed calls and fixed steps against exact frame counts, with a world that
 * advances 1/60 s per Step. Sequencer notes the frame number whenever one of its routines or Ping
 * runs, and the fixture hands each test a world already on frame 1. Tests start a routine or a
 * delayed call, step the world, and read the marks back. The expected numbers follow from time
 * multiplied by 60, divided by the time scale where game time is used.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Records the frame on which each step of its sequences ran.
struct Sequencer : Component {
    std::vector<std::int64_t> marks;
    // A member coroutine keeps the this pointer while suspended, so the Sequencer has to stay
    // alive until the routine ends or is stopped.
    Routine GameWait(float seconds) {
        co_await Wait(seconds);
        marks.push_back(Time::frameCount());
    }
    Routine RealWait(float seconds) {
        co_await WaitRealtime(seconds);
        marks.push_back(Time::frameCount());
    }
    // Never finishes by itself; it ends only when it is stopped from outside.
    Routine EveryFrame() {
        for (;;) {
            marks.push_back(Time::frameCount());
            co_await NextFrame();
        }
    }
    Routine ZeroWaitLoop() {
        for (;;) {
            marks.push_back(Time::frameCount());
            // A zero wait still has to suspend until a later frame. If it completed at once, this
            // loop would never hand control back.
            co_await Wait(0.0f);
        }
    }
    void Ping() { marks.push_back(Time::frameCount()); }
};

struct RoutineFixture : ::testing::Test {
    void SetUp() override {
        world = TestWorld::WithScene([&](Scene& s) { seq = s.Create("Seq")->AddComponent<Sequencer>(); });
        world->Step();  // Start has run; frame 1
    }
    std::unique_ptr<TestWorld> world;
    Sequencer* seq = nullptr;
};

}  // namespace

TEST_F(RoutineFixture, GameTimeWaitsStretchWithTheTimeScaleAndRealTimeWaitsDoNot) {
    struct Case {
        float scale;
        bool realTime;
        std::int64_t expectedFrames;
    };
    // A frame adds scale/60 s of game time, so one second takes 60/scale frames: 120 at 0.5, 300
    // at 0.2, 40 at 1.5. The real-time case stays at 60 although the scale is 0.5.
    for (const Case c : {Case{1.0f, false, 60}, Case{0.5f, false, 120}, Case{0.2f, false, 300}, Case{1.5f, false, 40},
                         Case{0.5f, true, 60}}) {
        seq->marks.clear();
        Time::SetTimeScale(c.scale);
        const std::int64_t from = Time::frameCount();
        seq->StartRoutine(c.realTime ? seq->RealWait(1.0f) : seq->GameWait(1.0f));
        // 400 frames outlast the slowest case, which needs 300, so no routine is left over for the
        // next pass.
        world->Step(400);
        ASSERT_EQ(seq->marks.size(), 1u);
        EXPECT_EQ(seq->marks[0] - from, c.expectedFrames) << "scale " << c.scale << (c.realTime ? " real" : " game");
    }
}

TEST_F(RoutineFixture, RoutineRunsAtOnceUntilItsFirstWaitAndAtMostOncePerFrame) {
    seq->StartRoutine(seq->EveryFrame());
    EXPECT_EQ(seq->marks, (std::vector<std::int64_t>{1}));
    world->Step(3);
    EXPECT_EQ(seq->marks, (std::vector<std::int64_t>{1, 2, 3, 4}));

    seq->marks.clear();
    // The endless first routine has to go, or its marks would be mixed with those of the zero-wait
    // loop.
    seq->StopAllRoutines();
    seq->StartRoutine(seq->ZeroWaitLoop());
    world->Step(2);
    EXPECT_EQ(seq->marks.size(), 3u) << "a zero wait must not spin inside one frame";
}

TEST_F(RoutineFixture, DeactivationStopsRoutinesForGood) {
    seq->StartRoutine(seq->EveryFrame());
    world->Step(2);
    seq->gameObject().SetActive(false);
    // Taken after the deactivation, so a mark added while inactive or after reactivation would
    // show as a difference.
    const std::size_t before = seq->marks.size();
    world->Step(2);
    seq->gameObject().SetActive(true);
    world->Step(2);
    EXPECT_EQ(seq->marks.size(), before);
    EXPECT_EQ(world->engine().routineCount(), 0u);
}

TEST_F(RoutineFixture, RoutineOnAnInactiveObjectDoesNotStart) {
    seq->gameObject().SetActive(false);
    // An id of 0 means nothing was started. The routine would normally mark a frame before its
    // first wait, so the empty list shows that its body never ran.
    EXPECT_EQ(seq->StartRoutine(seq->EveryFrame()), 0u);
    EXPECT_TRUE(seq->marks.empty());
}

TEST_F(RoutineFixture, DestroyStopsRoutinesAndDelayedCalls) {
    seq->StartRoutine(seq->GameWait(0.1f));
    seq->Invoke(&Sequencer::Ping, 0.1f);
    // Takes effect at the end of the first stepped frame, ahead of the six frames that 0.1 s
    // needs. The 30 steps carry on past the due time of both the wait and the call.
    Destroy(&seq->gameObject());
    world->Step(30);
    EXPECT_EQ(world->engine().routineCount(), 0u);
}

TEST_F(RoutineFixture, DelayedCallsFireOnceOnTimeAndCanBeCancelled) {
    const std::int64_t from = Time::frameCount();
    seq->Invoke(&Sequencer::Ping, 0.5f);
    EXPECT_TRUE(seq->IsInvoking(&Sequencer::Ping));
    world->Step(100);
    ASSERT_EQ(seq->marks.size(), 1u);
    // 0.5 s at 60 frames per second is 30 frames.
    EXPECT_EQ(seq->marks[0] - from, 30);
    EXPECT_FALSE(seq->IsInvoking(&Sequencer::Ping));

    seq->marks.clear();
    seq->Invoke(&Sequencer::Ping, 0.5f);
    seq->CancelInvoke(&Sequencer::Ping);
    world->Step(60);
    EXPECT_TRUE(seq->marks.empty());
}

TEST_F(RoutineFixture, DelayedCallsSurviveDeactivation) {
    seq->Invoke(&Sequencer::Ping, 0.2f);
    // Unlike a routine, a pending call is kept when the object goes inactive and still fires after
    // 12 frames.
    seq->gameObject().SetActive(false);
    world->Step(20);
    EXPECT_EQ(seq->marks.size(), 1u);
}

TEST_F(RoutineFixture, RepeatingCallKeepsItsPhase) {
    // A 0.3 s period does not divide into 1/60 s frames evenly; carrying the remainder keeps
    // exactly one call per period over a long run.
    seq->InvokeRepeating(&Sequencer::Ping, 0.3f, 0.3f);
    // 30 s divided by 0.3 s gives 100 calls, the first after 0.3 s and the last at 30 s.
    world->StepSeconds(30.0f);
    EXPECT_EQ(seq->marks.size(), 100u);
    seq->CancelInvoke();
    // One more second would add three calls if the repetition were still alive.
    world->Step(60);
    EXPECT_EQ(seq->marks.size(), 100u);
}

TEST(FixedSteps, FollowScaledTime) {
    struct Fixed : Component {
        int steps = 0;
        void FixedUpdate() override {
            ++steps;
            // Inside FixedUpdate deltaTime reads as the fixed step of 0.02 s, not the frame's 1/60
            // s.
            EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
        }
    };
    Fixed* f = nullptr;
    auto w = TestWorld::WithScene([&](Scene& s) { f = s.Create("F")->AddComponent<Fixed>(); });
    w->Step();
    f->steps = 0;
    w->Step(60);
    // 60 frames make one second, or 50 steps of 0.02 s. A frame is shorter than a step, so some
    // frames run none. At half scale the same frames cover 0.5 s and give 25.
    EXPECT_EQ(f->steps, 50);
    f->steps = 0;
    Time::SetTimeScale(0.5f);
    w->Step(60);
    EXPECT_EQ(f->steps, 25);
}
