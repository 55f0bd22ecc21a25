// The upgrade buttons' pulse and shake.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/ui/ObjectShake.h"
#include "tests/support/TestWorld.h"

namespace {

// The shake component belongs to the scene inside world, so the pointer and the transform reached
// through it are valid only as long as world is.
struct ShakeWorld {
    std::unique_ptr<TestWorld> world;
    ObjectShake* shake = nullptr;
    engine::Transform& transform() const { return shake->transform(); }
};

ShakeWorld Build(float increamentScale = 1.5f, float scaleTime = 0.25f) {
    ShakeWorld w;
    w.world = TestWorld::WithScene([&](engine::Scene& s) {
        engine::GameObject* button = s.Create("Button");
        // Away from zero, so that a shake around the world origin instead of the button's own
        // position would be noticed.
        button->transform.SetPosition({1.0f, 2.0f, 3.0f});
        w.shake = button->AddComponent<ObjectShake>();
        w.shake->increamentScale = increamentScale;
        w.shake->scaleTime = scaleTime;
    });
    // Lets the component start up before a test calls its methods.
    w.world->Step();
    return w;
}

}  // namespace

TEST(UpgradeObjectShake, PulseGoesOutAndBackOnce) {
    ShakeWorld w = Build(1.5f, 0.25f);
    w.shake->UpgradeScale();
    EXPECT_TRUE(w.shake->waitTillCompleteAnim);

    // Half of the 0.25 s way out: 1 + 0.5 * 0.5 = 1.25. The scale grows by 2 per second, so the
    // tolerance of 0.04 allows for 0.02 s of frame rounding.
    w.world->StepSeconds(0.125f);
    EXPECT_NEAR(w.transform().localScale().x, 1.25f, 0.04f) << "linear: half way out";
    w.world->StepSeconds(0.125f);
    EXPECT_NEAR(w.transform().localScale().x, 1.5f, 0.04f);
    EXPECT_NEAR(w.transform().localScale().y, 1.5f, 0.04f);
    EXPECT_NEAR(w.transform().localScale().z, 1.5f, 0.04f);
    // Slightly longer than the 0.25 s way back, so the pulse has ended whatever the frame
    // rounding, and the scale must then be exactly 1.
    w.world->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(w.transform().localScale().x, 1.0f) << "back to the start";
    EXPECT_FALSE(w.shake->waitTillCompleteAnim);
    // Long enough for a repeated pulse to show up as a scale other than 1.
    w.world->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(w.transform().localScale().x, 1.0f) << "one pulse only";
}

TEST(UpgradeObjectShake, SecondTapDuringAPulseStartsNoSecondPulse) {
    ShakeWorld w = Build(1.5f, 0.25f);
    w.shake->UpgradeScale();
    // 0.05 s past the turning point, with waitTillCompleteAnim still set; that flag is what makes
    // the next call do nothing.
    w.world->StepSeconds(0.3f);
    w.shake->UpgradeScale();  // on the way back
    // 0.55 s in total, beyond the 0.5 s of one full pulse.
    w.world->StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(w.transform().localScale().x, 1.0f);
    EXPECT_FALSE(w.shake->waitTillCompleteAnim);
    // A tap that had been queued instead of dropped would be under way by now.
    w.world->StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(w.transform().localScale().x, 1.0f) << "the ignored tap left nothing behind";

    w.shake->UpgradeScale();  // a new pulse once the first has ended
    w.world->StepSeconds(0.25f);
    EXPECT_NEAR(w.transform().localScale().x, 1.5f, 0.04f);
}

TEST(UpgradeObjectShake, ShakeJittersAroundTheStartAndFadesOut) {
    ShakeWorld w = Build();
    w.shake->shake_intensity = 0.5f;
    // The intensity drops by this amount per frame: 0.5, 0.25, 0. These fractions are exact in
    // binary, so it reaches 0 without a remainder and the shake lasts two moving frames.
    w.shake->shake_decay = 0.25f;
    const glm::vec3 origin = w.transform().position();
    w.shake->Shake();
    EXPECT_TRUE(w.shake->isDone);
    EXPECT_FLOAT_EQ(w.shake->temp_shake_intensity, 0.5f);
    EXPECT_EQ(w.shake->originPosition, origin);

    w.world->Step();
    // The offset is limited by the intensity before this frame's decay; the small addition covers
    // rounding.
    EXPECT_LE(glm::length(w.transform().position() - origin), 0.5f + 1e-5f);
    EXPECT_FLOAT_EQ(w.shake->temp_shake_intensity, 0.25f);
    w.world->Step();
    EXPECT_LE(glm::length(w.transform().position() - origin), 0.25f + 1e-5f);
    // isDone is true while the shake runs, despite its name, and turns false at the end.
    EXPECT_TRUE(w.shake->isDone);
    const glm::vec3 lastJitter = w.transform().position();

    w.world->Step();  // the intensity has reached 0
    EXPECT_FALSE(w.shake->isDone);
    EXPECT_EQ(w.transform().position(), lastJitter) << "the position is not restored";
    // The shake ends on this fixed rotation, not on the one the button had before.
    const glm::vec3 euler = w.transform().eulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 270.0f, 1e-3f);
}

TEST(UpgradeObjectShake, ShakeDuringAShakeKeepsTheFirstStart) {
    ShakeWorld w = Build();
    w.shake->Shake();
    const glm::vec3 origin = w.shake->originPosition;
    // Moves the button off its start, so a second Shake that took the current position as its
    // origin would be caught.
    w.world->Step(3);
    const float intensity = w.shake->temp_shake_intensity;
    // Must change neither the origin nor the intensity; a restart would put the intensity back to
    // its full value.
    w.shake->Shake();
    EXPECT_EQ(w.shake->originPosition, origin);
    EXPECT_FLOAT_EQ(w.shake->temp_shake_intensity, intensity);
}

TEST(UpgradeObjectShake, ButtonAnimationPicksPulseOrShake) {
    struct Case {
        bool isUpgrading;
        bool pulsing;
        bool shaking;
    };
    for (const Case& c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.isUpgrading ? "upgrading" : "not upgrading");
        ShakeWorld w = Build();
        w.shake->ButtonAnimation(c.isUpgrading);
        // Checked without a step in between: both flags are set by the call itself, and the branch
        // not taken leaves its flag down.
        EXPECT_EQ(w.shake->waitTillCompleteAnim, c.pulsing);
        EXPECT_EQ(w.shake->isDone, c.shaking);
    }
}
