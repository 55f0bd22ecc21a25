/*
 * Drives a ClipPlayer frame by frame and checks where its target stands after each stretch. The
 * fixture gives each test a fresh bar, arrow and player, with a ping-pong clip whose period of 1 s
 * is 60 frames, so a frame count reads directly as a part of the period. The tests change play
 * state, speed, wrap or clip between steps and read the result from the arrow's local transform.
 * Some read it with no step in between, to pin down what takes effect at once.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneAccess.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A bar whose clip player sweeps its first child, the arrow, along local x.
struct ClipFixture : ::testing::Test {
    void SetUp() override {
        world = TestWorld::WithScene([&](Scene& s) {
            GameObject* bar = s.Create("Bar");
            arrow = s.Create("Arrow", bar);
            // y and z are nonzero so that a clip writing the whole position, and not x alone,
            // would be noticed.
            arrow->transform.SetLocalPosition({0.0f, 0.2f, -0.1f});
            player = bar->AddComponent<ClipPlayer>();
            player->SetTarget(arrow);
            player->SetClip(PingPongClip{Axis::X, -0.5f, 0.5f, 1.0f});
        });
    }
    float ArrowX() const { return arrow->transform.localPosition().x; }

    // The world keeps the scene alive; arrow and player are plain pointers into it and own
    // nothing.
    std::unique_ptr<TestWorld> world;
    GameObject* arrow = nullptr;
    ClipPlayer* player = nullptr;
};

}  // namespace

TEST_F(ClipFixture, PingPongSweepsFromEndToEndAndBack) {
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ArrowX(), -0.5f);  // started on enable, at its first end
    float lowest = 1.0f, highest = -1.0f;
    for (int i = 0; i < 120; ++i) {
        world->Step();
        lowest = std::min(lowest, ArrowX());
        highest = std::max(highest, ArrowX());
    }
    EXPECT_LE(lowest, -0.4769f);
    EXPECT_GE(highest, 0.4769f);
    EXPECT_NEAR(lowest, -0.5f, 1e-3f);
    EXPECT_NEAR(highest, 0.5f, 1e-3f);
    EXPECT_EQ(arrow->transform.localPosition().y, 0.2f);  // one coordinate only
    EXPECT_EQ(arrow->transform.localPosition().z, -0.1f);

    // The 120 frames above are two whole periods, so the clip is back at its first end when this
    // count begins.
    world->Step(15);  // a quarter period from the start: halfway across
    EXPECT_NEAR(ArrowX(), 0.0f, 1e-4f);
    EXPECT_NEAR(player->normalizedTime(), 0.25f, 1e-4f);
}

TEST_F(ClipFixture, StopFreezesTheArrowAndPlayStartsOver) {
    world->Step(20);
    player->Stop();
    const float stoppedAt = ArrowX();
    world->Step(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ArrowX(), stoppedAt);

    // Play rewinds and poses the arrow at once: no frame runs between this call and the check of
    // x.
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ArrowX(), -0.5f);
}

TEST_F(ClipFixture, ItRestsWhileOffAndRestartsWhenEnabled) {
    world->Step(20);
    // The player sits on the bar, the arrow's parent, so switching the bar off is what rests the
    // clip.
    arrow->parent()->SetActive(false);
    const float restingAt = ArrowX();
    world->Step(30);
    EXPECT_EQ(ArrowX(), restingAt);

    arrow->parent()->SetActive(true);
    EXPECT_EQ(ArrowX(), -0.5f);
    world->Step(30);
    EXPECT_NEAR(ArrowX(), 0.5f, 1e-4f);

    // Without playOnEnable the same off and on leaves the arrow at the far end instead of sending
    // it back to -0.5.
    player->playOnEnable = false;
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_NEAR(ArrowX(), 0.5f, 1e-4f);
}

TEST_F(ClipFixture, SpeedAndNormalizedTimeMoveAlongTheClip) {
    // 15 frames at double speed cover 0.5 s, half the period, which is the far end. Setting 0.75
    // then poses the arrow midway on the return leg, and 15 frames at speed -1 run back from 0.75
    // to 0.5.
    player->speed = 2.0f;
    world->Step(15);
    EXPECT_NEAR(player->normalizedTime(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArrowX(), 0.5f, 1e-4f);
    player->SetNormalizedTime(0.75f);
    EXPECT_NEAR(ArrowX(), 0.0f, 1e-4f);
    player->speed = -1.0f;
    world->Step(15);
    EXPECT_NEAR(ArrowX(), 0.5f, 1e-4f);
}

TEST_F(ClipFixture, OncePlaysOneSweepAndStopsWhereItBegan) {
    player->wrap = ClipWrap::Once;
    player->Play();
    // 59 frames are just short of the period. The next two go past its end, so the check does not
    // hang on how the frame times round when summed.
    world->Step(59);
    EXPECT_TRUE(player->isPlaying());
    world->Step(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ArrowX(), -0.5f);
}

TEST_F(ClipFixture, KeyframesInterpolateLinearly) {
    KeyframeClip clip;
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    clip.keys = {{0.0f, {0.0f, 0.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)},
                 {0.5f, {1.0f, 2.0f, 0.0f}, quarterTurn},
                 {1.0f, {1.0f, 0.0f, 4.0f}, quarterTurn}};
    ASSERT_TRUE(player->SetClip(clip));
    player->wrap = ClipWrap::Once;
    player->Play();
    // 0.25 s lies midway between the first two keys: x is half of 1, y half of 2 and the turn half
    // of 90 degrees. At 0.75 s, midway between the last two, z is half of 4.
    world->Step(15);
    EXPECT_NEAR(arrow->transform.localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(arrow->transform.localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(glm::degrees(glm::angle(arrow->transform.localRotation())), 45.0f, 1e-2f);
    world->Step(30);
    EXPECT_NEAR(arrow->transform.localPosition().z, 2.0f, 1e-4f);
    world->Step(30);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(arrow->transform.localPosition(), glm::vec3(1.0f, 0.0f, 4.0f));
}

TEST_F(ClipFixture, ClipsThatCannotPlayAreRefusedAndTheOldOneKept) {
    struct Case {
        const char* name;
        std::function<bool(ClipPlayer&)> set;
        const char* reason;
    };
    const Case cases[] = {
        {"zero period",
         [](ClipPlayer& p) {
             return p.SetClip(PingPongClip{Axis::X, 0.0f, 1.0f, 0.0f});
         },
         "period"},
        {"no keys", [](ClipPlayer& p) { return p.SetClip(KeyframeClip{}); }, "no keys"},
        {"keys out of order",
         [](ClipPlayer& p) {
             // Both keys leave out the rotation, so their order is the only thing wrong with this
             // clip.
             return p.SetClip(KeyframeClip{{{0.5f, glm::vec3(0.0f), {}}, {0.2f, glm::vec3(1.0f), {}}}});
         },
         "increase"},
        {"rotation on some keys only",
         [](ClipPlayer& p) {
             return p.SetClip(
                 KeyframeClip{{{0.0f, glm::vec3(0.0f), glm::quat(1, 0, 0, 0)}, {1.0f, glm::vec3(1.0f), {}}}});
         },
         "rotation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.set(*player));
        EXPECT_TRUE(world->log().Contains(c.reason));
    }
    EXPECT_NEAR(player->length(), 1.0f, 0.0f);  // still the ping-pong sweep
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(ClipFixture, ADestroyedTargetStopsTheClip) {
    // The arrow pointer must not be read after this; only the player, which lives on the bar, is
    // asked.
    Destroy(arrow);
    world->Step(3);
    EXPECT_FALSE(player->isPlaying());
}
