/*
 * Runs a spinner and a walker frame by frame in an ObstacleScene and compares the angle, position
 * and follow state they reach with values worked out from their tuning. ObstacleScene::Build has
 * already run two frames when it returns, so a measurement either starts from a value read
 * afterwards or allows for that lead.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/run/hitEnemy.h"
#include "game/run/rotate.h"
#include "tests/game/run/ObstacleScene.h"

TEST(ObstacleSpinner, TurnsAboutTheVerticalAxisAtItsSpeed) {
    TrackItem spinner = MakeItem(TrackItemType::spinner, {0.0f, 0.0f, 10.0f});
    spinner.spinner.rotSpeed = 45.0f;
    auto s = ObstacleScene::Build({spinner});
    auto* turn = s.items[0]->GetComponent<rotate>();
    ASSERT_NE(turn, nullptr);
    // Build's two frames may already have turned it by 45 * 2/60 = 1.5 degrees, so the test
    // measures the difference over its own 60 frames.
    const float start = turn->angle();
    s.world->Step(60);
    const float angle = turn->angle();
    EXPECT_NEAR(angle - start, 45.0f, 1e-3f) << "one second of frames";
    const glm::quat expected = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 1.0f, 0.0f));
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    EXPECT_NEAR(glm::abs(glm::dot(s.items[0]->transform.rotation(), expected)), 1.0f, 1e-5f);
}

TEST(ObstacleSpinner, StartsFromNoRotationEachTimeItIsEnabled) {
    TrackItem spinner = MakeItem(TrackItemType::spinner, {0.0f, 0.0f, 10.0f});
    spinner.spinner.rotSpeed = 90.0f;
    auto s = ObstacleScene::Build({spinner});
    s.world->StepSeconds(0.5f);
    s.items[0]->SetActive(false);
    s.items[0]->SetActive(true);
    EXPECT_FLOAT_EQ(s.items[0]->GetComponent<rotate>()->angle(), 0.0f);
    // |w| is the cosine of half the angle: 1 for no rotation, but about 0.92 at the roughly 45
    // degrees reached before switching off.
    EXPECT_NEAR(glm::abs(s.items[0]->transform.rotation().w), 1.0f, 1e-6f);
}

TEST(ObstacleWalker, WalksItsOwnTrackAndFlinchesWhenBumped) {
    TrackItem walker = MakeItem(TrackItemType::walker, {-2.5f, 0.0f, 10.0f});
    walker.walker.endX = 2.5f;
    walker.walker.endZ = 10.0f;
    auto s = ObstacleScene::Build({walker});
    auto* enemy = s.items[0]->GetComponent<hitEnemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_TRUE(enemy->sF);
    s.world->StepSeconds(1.0f);
    const float x = s.items[0]->transform.position().x;
    EXPECT_GT(x, -2.5f) << "it walks towards its end";
    EXPECT_NEAR(s.items[0]->transform.position().z, 10.0f, 1e-4f);

    s.MoveRunner(s.items[0]->transform.position());
    EXPECT_EQ(enemy->anim->log().Count(engine::AnimatorLogKind::Trigger, "hit"), 1);
    // The hit stops the walker's following, which must be back within the next 0.35 s although the
    // runner is not moved away.
    EXPECT_FALSE(enemy->sF->follow);
    s.world->StepSeconds(0.35f);
    EXPECT_TRUE(enemy->sF->follow);
}

TEST(ObstacleWalker, TurnsBackAtTheEndOfItsTrack) {
    TrackItem walker = MakeItem(TrackItemType::walker, {-1.0f, 0.0f, 10.0f});
    walker.walker.endX = 1.0f;
    walker.walker.endZ = 10.0f;
    walker.walker.followSpeed = 4.0f;
    auto s = ObstacleScene::Build({walker});
    s.world->StepSeconds(0.75f);  // 3 m: to the end (2 m) and 1 m back
    // Build's two frames can add 4 * 2/60 = 0.13 m, which the tolerance of 0.2 covers.
    EXPECT_NEAR(s.items[0]->transform.position().x, 0.0f, 0.2f);
}
