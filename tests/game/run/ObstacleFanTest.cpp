/*
 * Checks the fans beside the track, which push the runner sideways on entry and stop it when it
 * leaves. FanScene builds a track with one fan of a given direction and power. The tests then
 * compare the runner's velocity after it enters, after it leaves, and after another object leaves.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/run/fanMove.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

// Shared by the fan and the runner's target position, so moving the runner here brings it into the
// fan.
constexpr glm::vec3 kFanAt{1.0f, 0.0f, 10.0f};

ObstacleScene FanScene(FanDirection move, float power) {
    TrackItem fan = MakeItem(TrackItemType::fan, kFanAt);
    fan.fan.Move = move;
    fan.fan.power = power;
    return ObstacleScene::Build({fan});
}

}  // namespace

TEST(ObstacleFan, TakesItsDirectionAndPowerFromTheLevel) {
    auto s = FanScene(FanDirection::left, 5.0f);
    auto* fan = s.items[0]->GetComponent<fanMove>();
    ASSERT_NE(fan, nullptr);
    // The level data and the component have separate direction enums, so this also checks the
    // conversion between them.
    EXPECT_EQ(fan->Move, fanMove::direction::left);
    EXPECT_FLOAT_EQ(fan->power, 5.0f);
}

struct FanCase {
    const char* name;
    FanDirection move;
    // Negative is left and positive is right. The value equals the power of 5 the test passes in.
    float expectedImpulseX;  // power 5
};

class ObstacleFanPush : public testing::TestWithParam<FanCase> {};

TEST_P(ObstacleFanPush, PushesTheRunnerSidewaysAlongTheWorldAxis) {
    auto s = FanScene(GetParam().move, 5.0f);
    s.body->gameObject().transform.SetPosition(kFanAt);
    s.world->Step(2);
    // An impulse changes velocity by impulse over mass: with a mass of 2, a push of -5 would give
    // -2.5.
    EXPECT_NEAR(s.body->velocity().x, GetParam().expectedImpulseX / s.body->mass(), 0.05f);
    EXPECT_NEAR(s.body->velocity().y, 0.0f, 1e-4f);
    EXPECT_NEAR(s.body->velocity().z, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Directions, ObstacleFanPush,
                         testing::Values(FanCase{"Left", FanDirection::left, -5.0f},
                                         FanCase{"Right", FanDirection::right, 5.0f}),
                         [](const testing::TestParamInfo<FanCase>& param) { return std::string(param.param.name); });

TEST(ObstacleFan, LeavingStopsEveryMotionOfTheBodyIncludingItsFall) {
    auto s = FanScene(FanDirection::left, 5.0f);
    s.MoveRunner(kFanAt);
    // Set while the runner is inside, with a different value on each axis, so that leaving must
    // clear the sideways, falling and forward motion alike.
    s.body->SetVelocity({-2.0f, -3.0f, 4.0f});
    s.MoveRunnerAway();
    EXPECT_EQ(s.body->velocity(), glm::vec3(0.0f));
}

TEST(ObstacleFan, SomethingElseLeavingLeavesTheRunnerMoving) {
    auto s = FanScene(FanDirection::left, 5.0f);
    engine::GameObject* crate = s.world->scene().Create("crate");
    crate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<engine::BoxCollider>();
    crate->transform.SetPosition(kFanAt + glm::vec3(0.0f, 1.0f, 0.0f));
    s.world->Step(3);
    // Given after the crate has settled in the fan, so only the crate's leaving could take this
    // speed away.
    s.body->SetVelocity({0.0f, 0.0f, 4.0f});
    crate->transform.SetPosition(s.away + glm::vec3(5.0f, 0.0f, 0.0f));
    s.world->Step(3);
    EXPECT_FLOAT_EQ(s.body->velocity().z, 4.0f);
}
