/*
 * Covers the random generator, pointer input and transforms, each on its own. The random and Euler
 * angle tests call the code directly. The input tests queue events on a TestWorld and read Input
 * after a Step, because it is the step that turns queued events into that frame's down, held and
 * up states. The hierarchy test builds a parent and child and checks the conversion between local
 * and world values in both directions.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>
#include <set>

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;

TEST(Random, IntRangeExcludesTheUpperBoundAndFloatRangeStaysInside) {
    RandomState r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        // The float overload may return its upper bound, so it is checked with LE where the int
        // one needs LT.
        const float f = r.Range(-1.0f, 2.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 2.0f);
    }
    // The seed is fixed, so the draws are the same on every run and this can't fail by chance.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.Range(5, 5), 5) << "an empty range returns its lower bound";
    // From -4 up to but not including -3 there is only -4, so negative bounds are not rounded
    // toward zero.
    EXPECT_EQ(r.Range(-4, -3), -4);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
    RandomState a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const std::uint32_t va = a.Next();
        EXPECT_EQ(va, b.Next());
        differs |= va != c.Next();
    }
    // One differing draw is enough, as two seeds may well agree on a single value.
    EXPECT_TRUE(differs);
}

TEST(Input, PressAndReleaseInsideOneFrameReportBoth) {
    auto w = TestWorld::WithScene([](Scene& s) { s.Create("Empty"); });
    // Both events are queued before the step, so the frame sees the press and the release but ends
    // with the button up: down and up are true, held is false.
    w->Press(100, 200);
    w->Release();
    w->Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    w->Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, HeldPointerAndHorizontalAxis) {
    auto w = TestWorld::WithScene([](Scene& s) { s.Create("Empty"); });
    w->Press(100, 200);
    w->Step();
    w->MoveTo(130, 250);
    w->Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // 30 pixels to the right read as 3.0, a factor of 0.1. The 50 pixels in y play no part.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(130, 250));
    w->Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // An unknown axis reads as 0 and is logged; it does not throw.
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_TRUE(w->log().Contains("\"Vertical\" is not defined"));
}

TEST(Transform, WorldAndLocalFollowTheParentChain) {
    auto w = TestWorld::WithScene([](Scene& s) {
        GameObject* parent = s.Create("Parent");
        parent->transform.SetLocalPosition({1, 0, 0});
        parent->transform.SetLocalEulerAngles({0, 90, 0});
        parent->transform.SetLocalScale({2, 2, 2});
        s.Create("Child", parent)->transform.SetLocalPosition({0, 0, 1});
    });
    Transform& child = w->Find("Child")->transform;
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then
    // moved by the parent's (1, 0, 0) to (3, 0, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(3, 0, 0), 1e-5f)));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.forward(), glm::vec3(1, 0, 0), 1e-5f)));

    child.SetPosition({1, 5, 0});
    // The same path backwards: (1, 5, 0) less (1, 0, 0) is (0, 5, 0), the turn about y leaves that
    // alone, and dividing by the scale of 2 gives 2.5.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.localPosition(), glm::vec3(0, 2.5f, 0), 1e-5f)));

    // Re-parenting keeps the world pose.
    const std::uint64_t stamp = child.hierarchyStamp();
    child.gameObject().SetParent(nullptr);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(child.position(), glm::vec3(1, 5, 0), 1e-5f)));
    // The stamp rises with the change of parent even though the world position is unchanged.
    EXPECT_GT(child.hierarchyStamp(), stamp);
}

TEST(Transform, EulerAnglesRoundTripInZeroTo360) {
    for (const glm::vec3 e :
         {glm::vec3(10, 20, 30), glm::vec3(0, 0, 315), glm::vec3(80, 270, 5), glm::vec3(0, 180, 0)}) {
        const glm::vec3 back = Transform::EulerFromQuat(Transform::QuatFromEuler(e));
        EXPECT_TRUE(glm::all(glm::epsilonEqual(back, e, 1e-3f))) << e.x << " " << e.y << " " << e.z;
    }
    // -45 and 315 degrees are the same turn, and the result is given in the range from 0 to 360.
    const glm::vec3 neg = Transform::EulerFromQuat(Transform::QuatFromEuler({0, 0, -45}));
    EXPECT_NEAR(neg.z, 315.0f, 1e-3f);
}
