#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "engine/physics/ShapeOverlap.h"

using engine::ShapesOverlap;

namespace {

// What Bullet itself says: GJK on the cores, against the two margins; also how far the answer
// is from flipping, so cases on the edge can be left out of the comparison.
struct Reference {
    bool overlap;
    float slack;
};

Reference GjkReference(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btGjkEpaSolver2::sResults result;
    const float reach = a.getMargin() + b.getMargin();
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), result)) return {true, reach};
    return {result.distance <= reach, std::fabs(result.distance - reach)};
}

// A box as the box collider builds it: a smaller margin for small boxes, so they keep their size.
std::unique_ptr<btConvexShape> Box(float x, float y, float z) {
    auto box = std::make_unique<btBoxShape>(btVector3(x, y, z));
    box->setMargin(std::min(0.04f, 0.25f * std::min({x, y, z})));
    return box;
}

struct ShapeCase {
    const char* name;
    std::unique_ptr<btConvexShape> (*make)();
};

const ShapeCase kShapes[] = {
    {"Sphere", [] { return std::unique_ptr<btConvexShape>(std::make_unique<btSphereShape>(0.5f)); }},
    {"BigSphere", [] { return std::unique_ptr<btConvexShape>(std::make_unique<btSphereShape>(1.3f)); }},
    {"Cube", [] { return Box(0.5f, 0.5f, 0.5f); }},
    {"Slab", [] { return Box(3.0f, 0.1f, 1.5f); }},
    {"CapsuleY", [] { return std::unique_ptr<btConvexShape>(std::make_unique<btCapsuleShape>(0.4f, 1.2f)); }},
    {"CapsuleZ", [] { return std::unique_ptr<btConvexShape>(std::make_unique<btCapsuleShapeZ>(0.3f, 2.0f)); }},
    {"Cylinder",
     [] { return std::unique_ptr<btConvexShape>(std::make_unique<btCylinderShape>(btVector3(0.5f, 1.0f, 0.5f))); }},
};

btTransform RandomPose(std::mt19937& random, bool turned) {
    std::uniform_real_distribution<float> place(-1.6f, 1.6f), angle(-3.1f, 3.1f);
    btQuaternion q = btQuaternion::getIdentity();
    if (turned) q.setEulerZYX(angle(random), angle(random), angle(random));
    return btTransform(q, btVector3(place(random), place(random), place(random)));
}

}  // namespace

// Every pair of shape kinds, placed at random (turned and unturned, since unturned boxes have a
// closed form of their own), agrees with GJK wherever the answer is not within a hair of flipping.
TEST(ShapeOverlap, AgreesWithGjkForEveryPairOfShapeKinds) {
    std::mt19937 random(17);
    for (const ShapeCase& first : kShapes) {
        for (const ShapeCase& second : kShapes) {
            const auto a = first.make();
            const auto b = second.make();
            int compared = 0, overlaps = 0;
            for (int i = 0; i < 400; ++i) {
                const bool turned = i % 2 == 1;
                const btTransform ta = RandomPose(random, turned), tb = RandomPose(random, turned);
                // GJK itself may answer a hair differently with the shapes swapped: ask it both ways.
                const Reference expected = GjkReference(*a, ta, *b, tb);
                const Reference swapped = GjkReference(*b, tb, *a, ta);
                if (expected.slack < 1e-3f || swapped.slack < 1e-3f || expected.overlap != swapped.overlap) continue;
                ++compared;
                overlaps += expected.overlap ? 1 : 0;
                ASSERT_EQ(ShapesOverlap(*a, ta, *b, tb), expected.overlap)
                    << first.name << " against " << second.name << ", case " << i;
                ASSERT_EQ(ShapesOverlap(*b, tb, *a, ta), expected.overlap)
                    << second.name << " against " << first.name << ", case " << i;
            }
            EXPECT_GT(compared, 300) << first.name << "/" << second.name;
            EXPECT_GT(overlaps, 10) << first.name << "/" << second.name << ": the placements must reach both answers";
        }
    }
}

// The margins count: shapes a little apart along one axis meet when their surfaces do.
TEST(ShapeOverlap, SurfacesMeetAtTheSumOfTheSizes) {
    struct Case {
        const char* name;
        std::unique_ptr<btConvexShape> a, b;
        float touchingAt;  // centre distance along x at which the surfaces meet
    };
    Case cases[] = {
        {"spheres", std::make_unique<btSphereShape>(0.5f), std::make_unique<btSphereShape>(0.25f), 0.75f},
        {"sphere and cube", std::make_unique<btSphereShape>(0.5f), Box(0.5f, 0.5f, 0.5f), 1.0f},
        {"cubes", Box(0.5f, 0.5f, 0.5f), Box(1.0f, 1.0f, 1.0f), 1.5f},
        {"sphere and upright capsule", std::make_unique<btSphereShape>(0.5f),
         std::make_unique<btCapsuleShape>(0.4f, 1.0f), 0.9f},
        {"upright capsule and cube", std::make_unique<btCapsuleShape>(0.4f, 1.0f), Box(0.5f, 0.5f, 0.5f), 0.9f},
        {"lying capsule and cube, end on", std::make_unique<btCapsuleShapeX>(0.3f, 1.0f), Box(0.5f, 0.5f, 0.5f), 1.3f},
    };
    for (const Case& c : cases) {
        const btTransform at(btQuaternion::getIdentity(), btVector3(0, 0, 0));
        const btTransform near(btQuaternion::getIdentity(), btVector3(c.touchingAt - 0.01f, 0, 0));
        const btTransform far(btQuaternion::getIdentity(), btVector3(c.touchingAt + 0.01f, 0, 0));
        EXPECT_TRUE(ShapesOverlap(*c.a, at, *c.b, near)) << c.name;
        EXPECT_FALSE(ShapesOverlap(*c.a, at, *c.b, far)) << c.name;
    }
}
