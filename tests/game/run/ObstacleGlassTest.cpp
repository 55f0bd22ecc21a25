/*
 * Breaks a wall of glass panes and follows the slow motion that comes after it. GlassScene builds
 * one wall with a chosen number of panes, and Watch steps the world frame by frame while it
 * records changes of the global time scale. Since that scale belongs to the engine and not to the
 * wall, the timing tests count frames instead of asking the wall about its state.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/run/glass.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

constexpr glm::vec3 kWallAt{0.0f, 0.0f, 10.0f};

ObstacleScene GlassScene(int panes = 3) {
    TrackItem wall = MakeItem(TrackItemType::glassWall, kWallAt);
    wall.glass.panes = panes;
    return ObstacleScene::Build({wall});
}

glass& WallOf(const ObstacleScene& s) { return *s.items[0]->GetComponent<glass>(); }

// Counts the drops to 0.2 and the returns to 1 over `frames` frames.
struct SlowMotionSeen {
    int drops = 0;
    int returns = 0;
    int slowFrames = 0;
};

SlowMotionSeen Watch(ObstacleScene& s, int frames) {
    SlowMotionSeen seen;
    // Starts from the present scale, so a slow motion already under way is not counted as a new
    // drop.
    float last = engine::Time::timeScale();
    for (int i = 0; i < frames; ++i) {
        s.world->Step();
        const float now = engine::Time::timeScale();
        // Exact comparison works because the scale is expected to jump straight between 1 and 0.2.
        // A gradual change would pass through values that none of the counters accept.
        if (now == 0.2f) ++seen.slowFrames;
        if (now == 0.2f && last != 0.2f) ++seen.drops;
        if (now == 1.0f && last == 0.2f) ++seen.returns;
        last = now;
    }
    return seen;
}

}  // namespace

TEST(ObstacleGlass, EveryPaneHasItsIntactAndShatteredModelsInPlace) {
    auto s = GlassScene(4);
    engine::GameObject* panes = WallOf(s).glassObj.get();
    ASSERT_NE(panes, nullptr);
    ASSERT_EQ(panes->childCount(), 4u);
    for (std::size_t i = 0; i < panes->childCount(); ++i) {
        engine::GameObject* pane = panes->child(i);
        // Child 0 is the intact model and child 2 the shattered one, so a pane needs at least
        // three children before index 2 may be read.
        ASSERT_GE(pane->childCount(), 3u);
        EXPECT_TRUE(pane->child(0)->activeSelf()) << "pane " << i;
        EXPECT_FALSE(pane->child(2)->activeSelf()) << "pane " << i;
    }
}

TEST(ObstacleGlass, TheRunnerShattersEveryPaneWithItsSound) {
    auto s = GlassScene();
    s.MoveRunner(kWallAt);
    engine::GameObject* panes = WallOf(s).glassObj.get();
    for (std::size_t i = 0; i < panes->childCount(); ++i) {
        EXPECT_FALSE(panes->child(i)->child(0)->activeSelf()) << "pane " << i;
        EXPECT_TRUE(panes->child(i)->child(2)->activeSelf()) << "pane " << i;
    }
    ASSERT_TRUE(WallOf(s).glassbreak);
    EXPECT_TRUE(WallOf(s).glassbreak->isPlaying());
}

TEST(ObstacleGlass, SlowMotionStartsAfterHalfASecondAndLastsOneRealSecond) {
    auto s = GlassScene();
    s.MoveRunner(kWallAt);
    // Half a second of normal time first (the three frames of the move included).
    const SlowMotionSeen before = Watch(s, 25);
    // The 3 frames of the move and these 25 make 28, just short of the 30 frames in half a second.
    EXPECT_EQ(before.drops, 0);
    // About 2 frames of waiting are left and the slow part takes about 60, so 90 frames hold both
    // the drop and the return.
    const SlowMotionSeen after = Watch(s, 90);
    EXPECT_EQ(after.drops, 1);
    EXPECT_EQ(after.returns, 1);
    // The tolerance of 2 frames allows for where the start and the end fall between two steps.
    EXPECT_NEAR(after.slowFrames, 60, 2) << "0.2 s of game time at 0.2 is one second of frames";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(ObstacleGlass, BreakingTheWallTwicePlaysTheSlowMotionTwice) {
    auto s = GlassScene();
    s.MoveRunner(kWallAt);
    s.MoveRunnerAway();
    // 150 frames are two and a half seconds, longer than the half-second wait and the slow second
    // together, so the first run is over before the wall is touched again.
    Watch(s, 150);
    s.MoveRunner(kWallAt);
    const SlowMotionSeen second = Watch(s, 150);
    EXPECT_EQ(second.drops, 1);
    EXPECT_EQ(second.returns, 1);
}
