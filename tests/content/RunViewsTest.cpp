// What the run shows around its jumps and flights: the jump pad is marked, and the cameras of
// the big jump and of the fly level's two flights look from straight behind, so the view stays
// level and square to the track.
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneAccess.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/run/TrajectoryScript.h"
#include "game/run/Walking_Player.h"
#include "game/run/jumpObs.h"
#include "tests/support/TestWorld.h"

namespace {

void ExpectBehind(const engine::GameObject& camera, glm::vec3 offset) {
    SCOPED_TRACE(camera.name);
    EXPECT_FLOAT_EQ(offset.x, 0.0f) << "not off to a side";
    EXPECT_LT(offset.z, 0.0f) << "behind";
    EXPECT_GT(offset.y, 0.0f) << "above";
    const glm::vec3 right = camera.transform.right();
    EXPECT_NEAR(right.y, 0.0f, 1e-4f) << "level";
}

}  // namespace

TEST(RunViews, BigJumpsAreMarkedAndSeenFromStraightBehind) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(5));  // jump pads start here
    world.Step(2);
    const auto pads = engine::FindObjectsOfType<jumpObs>(true);
    int bigJumps = 0;
    for (const jumpObs* pad : pads) {
        if (pad->Type != jumpObs::action::BigJump) continue;
        ++bigJumps;
        for (const char* mark : {"arrows", "glow"}) {
            const engine::GameObject* part = pad->gameObject().Find(mark);
            ASSERT_NE(part, nullptr) << mark;
            EXPECT_NE(part->GetComponent<engine::MeshRenderer>(), nullptr) << mark;
        }
    }
    EXPECT_GT(bigJumps, 0);
    Walking_Player* runner = engine::FindObjectOfType<Walking_Player>(true);
    ASSERT_TRUE(runner && runner->extraCam);
    const auto* camera = runner->extraCam->GetComponent<engine::VirtualCamera>();
    ASSERT_NE(camera, nullptr);
    ExpectBehind(camera->gameObject(), camera->followOffset);
}

TEST(RunViews, BothFlightsOfTheFlyLevelAreSeenFromStraightBehind) {
    TestWorld world;
    ASSERT_TRUE(world.Boot(9));
    world.Step(2);
    const auto flights = engine::FindObjectsOfType<TrajectoryScript>(true);
    ASSERT_EQ(flights.size(), 2u);
    for (const TrajectoryScript* flight : flights) {
        ASSERT_TRUE(flight->FlyCam);
        const engine::GameObject& camera = *flight->FlyCam;
        ExpectBehind(camera, camera.transform.position() - flight->transform().position());
    }
}
