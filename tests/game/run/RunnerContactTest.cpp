/*
 * Checks how the runner reacts to a wall, the finish line and a block, and how a run starts.
 * Contacts are mostly handed straight to OnTriggerEnter, so a test can repeat one or place it at
 * an exact moment; one test walks into the finish line so that the physics delivers the contact.
 * Timed reactions are followed by stepping the world between expectations, so the step lengths
 * belong to what is being tested.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/run/RunnerTestScene.h"

namespace {

using engine::GameObject;

// The box is 3 high and centred 1.5 above the object, so it stands on the object's own height; in
// depth it covers z - 0.25 to z + 0.25.
engine::BoxCollider* MakeTrigger(engine::Scene& scene, const char* name, const char* tag, float z) {
    GameObject* object = scene.Create(name);
    object->tag = tag;
    object->transform.SetPosition({0.0f, 0.0f, z});
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({6.0f, 3.0f, 0.5f});
    box->SetCenter({0.0f, 1.5f, 0.0f});
    box->SetIsTrigger(true);
    return box;
}

TEST(RunnerWallTest, AWallBurstsOnTheFirstContactOnly) {
    auto scene = RunnerTestScene::Build();
    engine::BoxCollider* wall = MakeTrigger(scene.world->scene(), "wall", "chunks", 6.0f);
    std::vector<engine::Rigidbody*> pieces;
    for (int i = 0; i < 3; ++i) {
        // Boxes 0.9 wide at x = -1, 0 and 1 leave gaps of 0.1, so the pieces do not touch each
        // other while they are held.
        GameObject* piece = scene.world->scene().Create("piece", &wall->gameObject());
        piece->transform.SetPosition({-1.0f + static_cast<float>(i), 1.0f, 6.0f});
        piece->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.9f));
        auto* body = piece->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        pieces.push_back(body);
    }
    scene.world->Step(1);

    // The runner still stands near z = 1, well short of the wall at 6, so contacts come only from
    // these direct calls.
    scene.runner->OnTriggerEnter(*wall);
    EXPECT_EQ(wall->gameObject().tag, "Untagged");
    scene.world->Step(1);
    for (engine::Rigidbody* piece : pieces) {
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_GT(piece->velocity().z, 1.0f) << "pushed along the runner's forward direction";
    }

    // Held again as if rebuilt: a second contact leaves them alone.
    for (engine::Rigidbody* piece : pieces) piece->SetIsKinematic(true);
    scene.runner->OnTriggerEnter(*wall);
    for (engine::Rigidbody* piece : pieces) EXPECT_TRUE(piece->isKinematic());
}

TEST(RunnerFinishTest, TheHandOverRunsOnceAndGivesTheFightTheBodyValue) {
    RunnerTestScene::Options options;
    options.startValue = 60.0f;
    auto scene = RunnerTestScene::Build(options);
    auto* finish = scene.world->Find("Finish")->GetComponent<engine::BoxCollider>();
    // Build set the slider, the health value and the display to 60. Lowering just the health value
    // to 40 makes the two sources differ, so the 60 expected in the fighter cannot have come from
    // it.
    scene.runner->playersliderValue = 40.0f;  // the body value, not the health value, goes on
    scene.world->Step(1);

    scene.runner->OnTriggerEnter(*finish);
    // No step passes between the two calls, so the first one must block a repeat before it
    // returns, not a frame later.
    scene.runner->OnTriggerEnter(*finish);
    EXPECT_EQ(scene.world->log().Count("End"), 1);
    EXPECT_TRUE(scene.runner->isFinished);
    EXPECT_TRUE(scene.runner->win);
    EXPECT_TRUE(scene.body->isKinematic());
    EXPECT_FALSE(scene.follower->follow);
    EXPECT_FALSE(scene.runner->gameObject().activeSelf());
    EXPECT_FALSE(scene.runner->walkingCamera->activeSelf());
    EXPECT_FLOAT_EQ(scene.fighter->player_total_health, 60.0f);
    EXPECT_TRUE(scene.manager->startFighting);
    EXPECT_TRUE(scene.ui->player->activeSelf()) << "the interface shows the fighter";
    EXPECT_FLOAT_EQ(scene.ui->player_slider->maxValue(), 60.0f);
}

TEST(RunnerFinishTest, WalkingIntoTheFinishLineHandsOver) {
    // The finish line stands at about z = 8 and the runner starts at 1. At a follow speed of 8
    // those 7 units take under 0.9 s, so holding for 1.5 s is enough.
    auto scene = RunnerTestScene::Build({.trackLength = 10.0f});
    scene.StartRun();
    scene.world->Press(270.0f, 480.0f);
    scene.world->StepSeconds(1.5f);
    EXPECT_TRUE(scene.runner->isFinished);
    EXPECT_EQ(scene.world->log().Count("End"), 1);
    EXPECT_FALSE(scene.runner->gameObject().activeSelf());
}

TEST(RunnerBlockTest, ABlockCostsACucumberAndBacksTheRunnerOff) {
    RunnerTestScene::Options options;
    options.startValue = 50.0f;
    auto scene = RunnerTestScene::Build(options);
    // Half a second of walking at 8 brings the runner to about z = 5, far from this block at 20,
    // so the direct call below is the only hit.
    engine::BoxCollider* block = MakeTrigger(scene.world->scene(), "block", "block", 20.0f);
    scene.manager->cucumbervalue = 5.0f;
    scene.StartRun();
    scene.world->Press(270.0f, 480.0f);
    scene.world->StepSeconds(0.5f);
    const float hitAt = scene.z();

    scene.runner->OnTriggerEnter(*block);
    EXPECT_FLOAT_EQ(scene.runner->playersliderValue, 45.0f);
    EXPECT_TRUE(scene.runner->stopPlayer);
    EXPECT_TRUE(scene.runner->stopmovementcontrol);
    EXPECT_TRUE(scene.animator->GetTrigger("block"));
    // Samples fall 0.45, 0.55 and 1.55 s after the hit: moving back, then set forward again but
    // still stopped, then released. The finger stays down throughout, so walking resumes without a
    // new press.
    scene.world->StepSeconds(0.45f);
    EXPECT_LT(scene.z(), hitAt) << "backs off along the track";
    scene.world->StepSeconds(0.1f);
    EXPECT_EQ(scene.follower->direction, engine::SplineFollower::Direction::Forward);
    EXPECT_FALSE(scene.follower->faceDirection);
    EXPECT_TRUE(scene.runner->stopPlayer);
    scene.world->StepSeconds(1.0f);
    EXPECT_FALSE(scene.runner->stopPlayer);
    EXPECT_FALSE(scene.runner->stopmovementcontrol);
    const float resumedAt = scene.z();
    scene.world->StepSeconds(0.2f);
    EXPECT_GT(scene.z(), resumedAt) << "the held finger walks again";
}

TEST(RunnerStartTest, PlayGameTwiceWithinHalfASecondStartsOnce) {
    auto scene = RunnerTestScene::Build();
    scene.runner->PlayGame();
    scene.world->StepSeconds(0.25f);
    // At 0.25 s the first start is still pending. By 0.55 s it has finished and cleared both stop
    // flags, which lets the test raise them by hand as markers.
    scene.runner->PlayGame();
    EXPECT_FALSE(scene.runner->starCamera->activeSelf());
    scene.world->StepSeconds(0.3f);
    EXPECT_TRUE(scene.runner->startRun);
    EXPECT_FALSE(scene.runner->stopPlayer);
    EXPECT_FALSE(scene.ui->swipeHelp->activeSelf());
    // A second sequence would clear the flags again at 0.75 s.
    scene.runner->stopPlayer = true;
    scene.runner->stopmovementcontrol = true;
    scene.world->StepSeconds(0.5f);
    EXPECT_TRUE(scene.runner->stopPlayer);
    EXPECT_TRUE(scene.runner->stopmovementcontrol);
}

TEST(RunnerStartTest, SceneStartSetsTheRunnerWaiting) {
    RunnerTestScene::Options options;
    options.storedHealth = 160;
    auto scene = RunnerTestScene::Build(options);
    EXPECT_TRUE(scene.runner->stopPlayer);
    EXPECT_TRUE(scene.runner->stopmovementcontrol);
    EXPECT_FALSE(scene.follower->enabled());
    EXPECT_FALSE(scene.follower->follow);
    EXPECT_FLOAT_EQ(scene.follower->followSpeed, 8.0f);
    EXPECT_FLOAT_EQ(scene.runner->slider->maxValue(), 160.0f);
    EXPECT_FLOAT_EQ(scene.ui->healthShowSlider->maxValue(), 160.0f);
    EXPECT_EQ(scene.runner->rb.get(), scene.body);
    EXPECT_EQ(scene.runner->SF.get(), scene.follower);
    auto* lens = &scene.runner->walkingCamera->GetComponent<engine::VirtualCamera>()->lens;
    EXPECT_FLOAT_EQ(lens->farClip, 500.0f);
}

}  // namespace
