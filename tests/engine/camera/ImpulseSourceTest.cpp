/*
 * Steps a small camera world frame by frame and checks the shake that an ImpulseSource produces at
 * the camera brain. A test builds its CameraWorld, adds the source to one of the camera objects
 * and steps once before the first impulse. After that it generates impulses and usually samples
 * shakeOffset() after each step, then judges the samples by peak, by sign or frame by frame. The
 * running impulses are held by the CameraSystem, so some tests also read impulseCount() there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/core/Time.h"
#include "tests/engine/camera/CameraTestScene.h"

using namespace engine;

namespace {

// The brain's shake, frame by frame, for `seconds` after the impulses `shake` starts.
std::vector<glm::vec3> ShakeTrace(CameraWorld& w, ImpulseSource& source, void (*shake)(ImpulseSource&), float seconds) {
    // The impulses start before the first step, so trace[0] is already one frame into the shake.
    shake(source);
    std::vector<glm::vec3> trace;
    // Rounded, not truncated: a quotient such as 0.6 / frameSeconds can fall just under the whole
    // number and would lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / TestWorld::frameSeconds));
    for (int i = 0; i < frames; ++i) {
        w.world->Step();
        trace.push_back(w.brain->shakeOffset());
    }
    return trace;
}

// Largest distance from rest in any direction. An empty trace gives 0.
float Peak(const std::vector<glm::vec3>& trace) {
    float peak = 0;
    for (const glm::vec3& v : trace) peak = std::max(peak, glm::length(v));
    return peak;
}

}  // namespace

TEST(ImpulseSource, ShakesAlongTheVelocityAndSettlesToZero) {
    CameraWorld w({{"A"}});
    ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
    w.world->Step();
    const std::vector<glm::vec3> trace = ShakeTrace(
        w, *source, [](ImpulseSource& s) { s.GenerateImpulse(glm::vec3(0, 1, 0)); }, 0.6f);

    EXPECT_GT(Peak(trace), 0.05f);
    int signChanges = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        // Compared exactly: the velocity has only a y part, so x and z must get nothing at all.
        EXPECT_EQ(trace[i].x, 0.0f);
        EXPECT_EQ(trace[i].z, 0.0f);
        // Counts a frame that lies on the other side of zero from the one before. The last
        // condition keeps the final drop from a positive value to exactly 0 from passing for a
        // swing.
        if (i > 0 && (trace[i].y > 0) != (trace[i - 1].y > 0) && trace[i].y != 0) ++signChanges;
    }
    EXPECT_GE(signChanges, 2) << "an oscillation, not a single push";

    // Within half a second it is over, and the view is the camera's again.
    for (std::size_t i = 30; i < trace.size(); ++i) EXPECT_EQ(trace[i], glm::vec3(0)) << "frame " << i;
    EXPECT_EQ(w.view(), glm::vec3(0, 0, 0));
    // The finished impulse is also removed from the system, not merely evaluated to zero.
    EXPECT_EQ(CameraSystem::Find()->impulseCount(), 0u);
}

TEST(ImpulseSource, ShakeMovesTheViewAroundTheCamera) {
    CameraWorld w({{"A"}});
    w.object(0).transform.SetPosition({2, 3, 4});
    ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
    w.world->Step();
    source->GenerateImpulse();
    for (int i = 0; i < 10; ++i) {
        w.world->Step();
        EXPECT_EQ(w.view(), glm::vec3(2, 3, 4) + w.brain->shakeOffset());
    }
}

TEST(ImpulseSource, ShakesAreRepeatableAndAddUp) {
    // Each call builds its own world and sets the time scale itself, so nothing carries over from
    // one run to the next.
    auto trace = [](int impulses, float timeScale) {
        CameraWorld w({{"A"}});
        ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
        w.world->Step();
        Time::SetTimeScale(timeScale);
        for (int i = 0; i < impulses; ++i) source->GenerateImpulse(glm::vec3(0, 1, 0));
        std::vector<float> ys;
        for (int i = 0; i < 60; ++i) {
            w.world->Step();
            ys.push_back(w.brain->shakeOffset().y);
        }
        return ys;
    };
    const std::vector<float> once = trace(1, 1);
    EXPECT_EQ(trace(1, 1), once) << "deterministic";
    const std::vector<float> twice = trace(2, 1);
    for (std::size_t i = 0; i < once.size(); ++i) EXPECT_NEAR(twice[i], 2 * once[i], 1e-6f);

    // In game time: at half speed the shake lasts twice as many frames.
    const std::vector<float> slow = trace(1, 0.5f);
    // slow[2i + 1] has seen 2i + 2 half steps, the game time of i + 1 full ones: slow[1] pairs
    // with once[0] and slow[47] with once[23].
    for (std::size_t i = 0; i < 24; ++i) EXPECT_NEAR(slow[2 * i + 1], once[i], 1e-5f) << "frame " << i;
    // Index 40 is 41 half steps, or 20.5 full frames, and still shakes. Index 48 is 24.5 full
    // frames and is past the end.
    EXPECT_NE(slow[40], 0.0f);
    EXPECT_EQ(slow[48], 0.0f);
}

TEST(ImpulseSource, WorksFromAnInactiveObject) {
    CameraWorld w({{"A", 10}, {"Final", 5, false}});
    // The source sits on the inactive object, so an impulse can't rely on the source getting its
    // own Update.
    ImpulseSource* source = w.object(1).AddComponent<ImpulseSource>();
    w.world->Step();
    const std::vector<glm::vec3> trace = ShakeTrace(
        w, *source, [](ImpulseSource& s) { s.GenerateImpulse(); }, 0.3f);
    EXPECT_GT(Peak(trace), 0.05f);
}

TEST(ImpulseSource, StrengthFollowsTheVelocityAndTheAmplitude) {
    struct Case {
        glm::vec3 velocity;
        float amplitude;
        float expectedPeakRatio;
    };
    CameraWorld w({{"A"}});
    ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
    w.world->Step();
    source->GenerateImpulse(glm::vec3(0, 1, 0));
    std::vector<glm::vec3> base;
    for (int i = 0; i < 30; ++i) {
        w.world->Step();
        base.push_back(w.brain->shakeOffset());
    }
    const float basePeak = Peak(base);
    // The ratio is speed times amplitude / 0.15: speed 3 gives 3, speed 4 gives 4 along x as well,
    // and amplitude 0.3 at speed 1 gives 2. A zero velocity gives no shake.
    for (Case c :
         {Case{{0, 3, 0}, 0.15f, 3}, Case{{4, 0, 0}, 0.15f, 4}, Case{{0, 1, 0}, 0.3f, 2}, Case{{0, 0, 0}, 0.15f, 0}}) {
        source->amplitude = c.amplitude;
        source->GenerateImpulse(c.velocity);
        std::vector<glm::vec3> t;
        // Thirty frames outlast a shake, so nothing is left to add to the next case's samples.
        for (int i = 0; i < 30; ++i) {
            w.world->Step();
            t.push_back(w.brain->shakeOffset());
        }
        EXPECT_NEAR(Peak(t), basePeak * c.expectedPeakRatio, 1e-4f);
    }
}

TEST(ImpulseSource, BadNumbersAreRefusedWithOneError) {
    CameraWorld w({{"A"}});
    ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
    w.world->Step();
    // The NaN call is made while the duration is still good, so the two calls fail for separate
    // reasons. Each logs its own line, hence the count of 2.
    source->GenerateImpulse(glm::vec3(0, std::nanf(""), 0));
    source->duration = 0;
    source->GenerateImpulse();
    EXPECT_EQ(w.world->log().Count("ImpulseSource on 'A'"), 2);
    w.world->Step(5);
    // NaN compares unequal to everything, so this also shows that none reached the offset.
    EXPECT_EQ(w.brain->shakeOffset(), glm::vec3(0));
}

TEST(ImpulseSource, DisabledBrainIgnoresTheShake) {
    CameraWorld w({{"A"}});
    ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
    w.world->Step();
    w.brain->SetEnabled(false);
    source->GenerateImpulse();
    w.world->Step(10);
    EXPECT_EQ(w.view(), glm::vec3(0));
}

TEST(ImpulseSource, ShakesEndWithTheScene) {
    CameraWorld w({{"A"}});
    ImpulseSource* source = w.object(0).AddComponent<ImpulseSource>();
    w.world->Step();
    source->GenerateImpulse();
    // The hook is called directly and no frame passes after the impulse, so the impulse can't have
    // run out by itself.
    CameraSystem::Find()->BeforeSceneUnload();
    EXPECT_EQ(CameraSystem::Find()->impulseCount(), 0u);
}
