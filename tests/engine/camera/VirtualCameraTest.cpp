/*
 * Checks the pose a virtual camera works out from its follow and look-at targets, and that this
 * pose reaches both its own transform and the brain's view. Targets are created in the running
 * scene and set on the camera, and a Step computes the pose. With one camera and no blend time the
 * view must equal that pose exactly.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneAccess.h"
#include "tests/engine/camera/CameraTestScene.h"

using namespace engine;

TEST(VirtualCamera, TrailsItsFollowTargetAtTheOffset) {
    CameraWorld w({{"Run"}});
    GameObject* runner = w.world->scene().Create("Runner");
    VirtualCamera& cam = *w.cameras[0];
    cam.follow = runner;
    cam.followOffset = {0, 4.32f, -8};
    for (float z : {0.0f, 5.0f, 12.5f}) {
        runner->transform.SetPosition({1, 0, z});
        w.world->Step();
        // The pose is target plus offset with no smoothing: for z = 12.5 it is (1, 4.32, 4.5) in
        // the same frame.
        EXPECT_EQ(cam.pose().position, glm::vec3(1, 4.32f, z - 8));
        EXPECT_EQ(cam.transform().position(), cam.pose().position) << "the object goes with its pose";
        EXPECT_EQ(w.view(), cam.pose().position);
    }
}

TEST(VirtualCamera, LooksAtItsTarget) {
    struct Case {
        glm::vec3 camera;
        glm::vec3 target;
    };
    // Level, tilted down, sideways and straight down. In the last one the view direction is
    // parallel to the world's up axis, so up cannot be used to find the right axis.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 10}}, Case{{0, 4, -8}, {0, 0, 0}}, Case{{5, 0, 0}, {0, 0, 0}},
                   Case{{0, 10, 0}, {0, 0, 0}}}) {
        CameraWorld w({{"Cam"}});
        GameObject* target = w.world->scene().Create("Target");
        target->transform.SetPosition(c.target);
        w.object(0).transform.SetPosition(c.camera);
        w.cameras[0]->lookAt = target;
        w.world->Step();
        // Forward is local +z and right is local +x. A right axis with no y part is level, which
        // rules out roll even when looking straight down.
        const glm::vec3 forward = w.cameras[0]->pose().rotation * glm::vec3(0, 0, 1);
        const glm::vec3 expected = glm::normalize(c.target - c.camera);
        EXPECT_NEAR(glm::dot(forward, expected), 1.0f, 1e-5f);
        const glm::vec3 right = w.cameras[0]->pose().rotation * glm::vec3(1, 0, 0);
        EXPECT_NEAR(right.y, 0.0f, 1e-5f) << "no roll";
    }
}

TEST(VirtualCamera, ATargetThatDiesLeavesTheCameraWhereItWas) {
    CameraWorld w({{"Cam"}});
    GameObject* target = w.world->scene().Create("Target");
    target->transform.SetPosition({0, 0, 20});
    w.cameras[0]->follow = target;
    w.cameras[0]->lookAt = target;
    w.world->Step();
    const glm::vec3 where = w.cameras[0]->pose().position;
    Destroy(target);
    // The first frame may still see the target, as destruction comes late in a frame; the second
    // runs without it. Nothing here resets `follow` or `lookAt`, so the camera itself has to cope
    // with the loss.
    w.world->Step(2);
    EXPECT_EQ(w.cameras[0]->pose().position, where);
    EXPECT_EQ(w.view(), where);
}

TEST(VirtualCamera, LensDefaults) {
    Lens lens;
    EXPECT_EQ(lens.fieldOfView, 60.0f);
    EXPECT_EQ(lens.farClip, 1000.0f);
    EXPECT_LT(lens.nearClip, 1.0f);
}
