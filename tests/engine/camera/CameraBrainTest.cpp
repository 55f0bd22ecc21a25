/*
 * Steps small scenes frame by frame and checks which virtual camera the brain picks and what pose
 * and lens it then shows. CameraWorld puts the cameras 10 units apart on x, so in a blend from the
 * first to the second the view's x runs from 0 to 10 and tells the progress. The brain makes its
 * choice during a step, so a change to a camera shows after the next Step. The blend tests count
 * frames of 1/60 s, and the frame in which the switch happens is frame zero of the blend.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "tests/engine/camera/CameraTestScene.h"

using namespace engine;
using CameraSetup = CameraWorld::CameraSetup;

TEST(CameraBrain, ShowsTheActiveCameraWithTheHighestPriority) {
    struct Case {
        std::vector<CameraSetup> cameras;
        std::string expected;
    };
    // The list covers order, inactive cameras and the empty scene. A lone camera at -5 still wins,
    // so zero is no threshold.
    const std::vector<Case> cases = {
        {{{"A", 10}, {"B", 20}, {"C", 15}}, "B"},
        {{{"A", 30}, {"B", 20}}, "A"},
        {{{"A", 10}, {"B", 20, false}, {"C", 15}}, "C"},  // inactive ones do not count
        {{{"A", -5}}, "A"},
        {{{"A", 10, false}}, "none"},
        {{}, "none"},
    };
    for (const Case& c : cases) {
        CameraWorld w(c.cameras);
        w.world->Step();
        EXPECT_EQ(w.live(), c.expected);
    }
}

TEST(CameraBrain, TiesGoToTheCameraActivatedLast) {
    // All three share priority 10, so the order of activation alone decides. C has to spell the 10
    // out to reach the `active` flag behind it.
    CameraWorld w({{"A"}, {"B"}, {"C", 10, false}});
    w.world->Step();
    EXPECT_EQ(w.live(), "B") << "B was enabled after A at the scene build";

    // Off and on again with no frame between still counts as a new activation and moves A ahead of
    // B.
    w.object(0).SetActive(false);
    w.object(0).SetActive(true);
    w.world->Step();
    EXPECT_EQ(w.live(), "A");

    w.object(2).SetActive(true);
    w.world->Step();
    EXPECT_EQ(w.live(), "C");

    w.cameras[1]->SetEnabled(false);  // the component's switch counts like the object's
    w.cameras[1]->SetEnabled(true);
    w.world->Step();
    EXPECT_EQ(w.live(), "B");
}

TEST(CameraBrain, LosingTheLiveCameraHandsOverToTheNext) {
    struct Case {
        const char* how;
        void (*takeAway)(VirtualCamera&);
    };
    const std::vector<Case> cases = {
        {"deactivated", [](VirtualCamera& c) { c.gameObject().SetActive(false); }},
        {"disabled", [](VirtualCamera& c) { c.SetEnabled(false); }},
        {"destroyed", [](VirtualCamera& c) { Destroy(&c.gameObject()); }},
    };
    for (const Case& c : cases) {
        CameraWorld w({{"A", 10}, {"B", 30}, {"C", 20}});
        w.world->Step();
        ASSERT_EQ(w.live(), "B");
        c.takeAway(*w.cameras[1]);
        // Destruction is carried out after the cameras' turn in a frame, so a destroyed B may
        // still be shown in the first of these frames. From here on `w.cameras[1]` may point at a
        // dead camera and must not be used.
        w.world->Step(2);
        EXPECT_EQ(w.live(), "C") << c.how;
        EXPECT_EQ(w.view(), glm::vec3(20, 0, 0)) << c.how;
    }
}

TEST(CameraBrain, PriorityChangesAtRunTimeAreSeen) {
    CameraWorld w({{"A", 10}, {"B", 20}});
    w.world->Step();
    // Priority is a plain field with no setter to announce the change, so the brain has to compare
    // priorities again while stepping.
    w.cameras[0]->priority = 50;
    w.world->Step();
    EXPECT_EQ(w.live(), "A");
}

TEST(CameraBrain, WritesTheLiveCamerasPoseAndLens) {
    CameraWorld w({{"A"}});
    VirtualCamera& a = *w.cameras[0];
    a.transform().SetPosition({1, 2, 3});
    a.transform().SetEulerAngles({10, 20, 0});
    a.lens.fieldOfView = 45;
    a.lens.farClip = 500;
    w.world->Step();
    EXPECT_EQ(w.view(), glm::vec3(1, 2, 3));
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(w.brain->transform().rotation(), a.transform().rotation())), 1.0f, 1e-6f);
    EXPECT_EQ(w.brain->fieldOfView(), 45.0f);
    EXPECT_EQ(w.brain->farClip(), 500.0f);

    // A lens animated frame by frame shows the same frame.
    a.lens.fieldOfView = 70;
    w.world->Step();
    EXPECT_EQ(w.brain->fieldOfView(), 70.0f);
}

TEST(CameraBrain, SeesWhatLateUpdateScriptsDidThisFrame) {
    struct Mover : Component {
        void LateUpdate() override { transform().Translate({0, 0, 1}); }
    };
    CameraWorld w({{"A"}});
    w.object(0).AddComponent<Mover>();
    // Three frames of one unit each. A brain that ran before LateUpdate would lag a frame behind
    // and show z = 2.
    w.world->Step(3);
    EXPECT_EQ(w.view(), glm::vec3(0, 0, 3));
}

TEST(CameraBrain, BlendTakesTheDefaultBlendTimeAndEndsOnTheNewPose) {
    struct Case {
        float blendTime;
        float timeScale;
        int framesToEnd;
    };
    // Blends run in scaled time, so the frame count is blendTime / timeScale * 60. The last case
    // gives 1.2 / 0.5 = 2.4 s, or 144 frames.
    for (Case c : {Case{1.0f, 1.0f, 60}, Case{0.5f, 1.0f, 30}, Case{1.0f, 2.0f, 30}, Case{1.2f, 0.5f, 144}}) {
        const std::string what = "blend " + std::to_string(c.blendTime) + " s at scale " + std::to_string(c.timeScale);
        CameraWorld w({{"A", 10}, {"B", 20, false}}, c.blendTime);
        w.cameras[0]->lens.fieldOfView = 60;
        w.cameras[1]->lens.fieldOfView = 40;
        w.cameras[1]->transform().SetEulerAngles({0, 90, 0});
        Time::SetTimeScale(c.timeScale);
        // This frame settles on A, so that the switch to B has an old view to blend from.
        w.world->Step();
        ASSERT_EQ(w.view(), glm::vec3(0, 0, 0));

        w.object(1).SetActive(true);
        w.world->Step();
        EXPECT_EQ(w.live(), "B");
        EXPECT_TRUE(w.brain->isBlending()) << what;
        EXPECT_EQ(w.view(), glm::vec3(0, 0, 0)) << what << ": the blend starts from the old view";

        // The easing is symmetric, so at half time the weight is 0.5: x is half of 10, the field
        // of view lies midway between 60 and 40, and the yaw is half of 90.
        w.world->Step(c.framesToEnd / 2);
        EXPECT_NEAR(w.view().x, 5.0f, 1e-3f) << what << ": half way in time is half way in space";
        EXPECT_NEAR(w.brain->fieldOfView(), 50.0f, 1e-3f) << what;
        EXPECT_NEAR(w.brain->transform().eulerAngles().y, 45.0f, 1e-2f) << what;

        // For a 60 frame blend this is frame 30 + 29 = 59, the last that still blends. The halves
        // add up because the frame counts in the cases are even.
        w.world->Step(c.framesToEnd / 2 - 1);
        EXPECT_TRUE(w.brain->isBlending()) << what << ": one frame before the end";
        EXPECT_LT(w.view().x, 10.0f) << what;

        w.world->Step();
        EXPECT_FALSE(w.brain->isBlending()) << what;
        // Compared exactly, unlike the half way values: any remainder left by the interpolation
        // would fail here.
        EXPECT_EQ(w.view(), glm::vec3(10, 0, 0)) << what << ": exactly the new pose";
        EXPECT_EQ(w.brain->fieldOfView(), 40.0f) << what;
        EXPECT_EQ(w.brain->transform().rotation(), w.cameras[1]->transform().rotation()) << what;
    }
}

TEST(CameraBrain, BlendEasesInAndOut) {
    CameraWorld w({{"A", 10}, {"B", 20, false}}, 1.0f);
    w.world->Step();
    w.object(1).SetActive(true);
    w.world->Step();
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        w.world->Step();
        xs.push_back(w.view().x);
    }
    // The switching frame is not in the list, so xs[0] is the first movement and xs[59] the end of
    // the blend. A linear blend would move 10 / 60 in each frame and fail both comparisons with a
    // quarter of the middle step.
    const float firstStep = xs[0];
    const float middleStep = xs[30] - xs[29];
    const float lastStep = xs[59] - xs[58];
    EXPECT_LT(firstStep, middleStep / 4);
    EXPECT_LT(lastStep, middleStep / 4);
    for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]) << "never turns back";
}

TEST(CameraBrain, ZeroBlendTimeCuts) {
    CameraWorld w({{"A", 10}, {"B", 20, false}}, 0.0f);
    w.world->Step();
    w.object(1).SetActive(true);
    // With no blend time the switching frame itself already shows the new pose.
    w.world->Step();
    EXPECT_FALSE(w.brain->isBlending());
    EXPECT_EQ(w.view(), glm::vec3(10, 0, 0));
}

TEST(CameraBrain, BlendTimeSetByCodeInTheSwitchingFrameApplies) {
    // Activates the next camera first and sets the blend time after it, within one Update. The
    // brain runs later in the frame, so it must read the time then; taking it at the moment of
    // activation would give the 3 s of the setup.
    struct Switcher : Component {
        CameraBrain* brain = nullptr;
        GameObject* next = nullptr;
        void Update() override {
            if (!next->activeSelf()) {
                next->SetActive(true);
                brain->defaultBlendTime = 0.5f;
            }
        }
    };
    CameraWorld w({{"A", 10}, {"B", 20, false}}, 3.0f);
    w.world->Step();
    auto* s = w.object(0).AddComponent<Switcher>();
    s->brain = w.brain;
    s->next = &w.object(1);
    // Waits until the switch has happened, at most three frames, so the count below starts at
    // frame zero of the blend whichever frame runs the new component's first Update.
    for (int i = 0; i < 3 && !w.brain->isBlending(); ++i) w.world->Step();
    ASSERT_TRUE(w.brain->isBlending());
    // 0.5 s is 30 frames: still blending after 29, done with the next one.
    w.world->Step(29);
    EXPECT_TRUE(w.brain->isBlending());
    w.world->Step();
    EXPECT_FALSE(w.brain->isBlending());
    EXPECT_EQ(w.view(), glm::vec3(10, 0, 0));
}

TEST(CameraBrain, InterruptedBlendContinuesFromWhatIsShown) {
    CameraWorld w({{"A", 10}, {"B", 20, false}}, 1.0f);
    w.world->Step();
    w.object(1).SetActive(true);
    // The switching frame plus 30 more, which is half of the 60 frame blend.
    w.world->Step(31);
    const glm::vec3 before = w.view();
    ASSERT_NEAR(before.x, 5.0f, 0.1f);

    w.object(1).SetActive(false);  // back to A mid-way
    w.world->Step();
    EXPECT_EQ(w.live(), "A");
    // The new blend starts at weight zero from the pose on screen, so its first frame repeats that
    // pose exactly. Starting from B's own pose would jump to x = 10.
    EXPECT_EQ(w.view(), before) << "no jump";
    w.world->Step(60);
    EXPECT_EQ(w.view(), glm::vec3(0, 0, 0));
}

TEST(CameraBrain, BlendTracksCamerasThatMove) {
    CameraWorld w({{"A", 10}, {"B", 20, false}}, 1.0f);
    w.world->Step();
    w.object(1).SetActive(true);
    w.world->Step(31);
    // Both ends move on; the view stays between them and lands on the moved target.
    w.object(0).transform.SetPosition({0, 0, 100});
    w.object(1).transform.SetPosition({10, 0, 100});
    w.world->Step();
    // With both cameras at z = 100 any mix of them gives 100. Had the blend kept a copy of A's old
    // pose, z would be near half of that.
    EXPECT_NEAR(w.view().z, 100.0f, 1e-3f);
    w.world->Step(30);
    EXPECT_EQ(w.view(), glm::vec3(10, 0, 100));
}

TEST(CameraBrain, DisabledBrainFreezesTheView) {
    struct Case {
        const char* how;
        void (*off)(CameraBrain&);
        void (*on)(CameraBrain&);
    };
    const std::vector<Case> cases = {
        {"disabled", [](CameraBrain& b) { b.SetEnabled(false); }, [](CameraBrain& b) { b.SetEnabled(true); }},
        {"deactivated", [](CameraBrain& b) { b.gameObject().SetActive(false); },
         [](CameraBrain& b) { b.gameObject().SetActive(true); }},
    };
    for (const Case& c : cases) {
        // Blend time zero makes the switch complete in the first frame after the brain is back on.
        CameraWorld w({{"A", 10}, {"B", 20, false}}, 0.0f);
        w.world->Step();
        c.off(*w.brain);
        // Moves the live camera as well, so a brain that held its choice but went on copying the
        // pose would be caught.
        w.object(0).transform.SetPosition({0, 5, 0});
        w.object(1).SetActive(true);
        w.world->Step(10);
        EXPECT_EQ(w.view(), glm::vec3(0, 0, 0)) << c.how;
        EXPECT_EQ(w.live(), "A") << c.how << ": the choice waits too";

        c.on(*w.brain);
        w.world->Step();
        EXPECT_EQ(w.live(), "B") << c.how;
        EXPECT_EQ(w.view(), glm::vec3(10, 0, 0)) << c.how;
    }
}

TEST(CameraBrain, WithNoCameraLeftTheViewStays) {
    CameraWorld w({{"A"}}, 1.0f);
    w.object(0).transform.SetPosition({3, 4, 5});
    w.world->Step();
    w.object(0).SetActive(false);
    w.world->Step(5);
    EXPECT_EQ(w.live(), "none");
    // The brain's transform keeps what was last written to it; it does not fall back to the
    // origin.
    EXPECT_EQ(w.view(), glm::vec3(3, 4, 5));
}
