/*
 * Checks the geometry of SplineTrack on lines whose length, positions and directions are known
 * beforehand. SetPoints builds the line; EvaluateAtDistance turns a distance into a position and
 * tangent, and ProjectDistance goes the other way, from a position to the nearest distance.
 * Several tests chain the two to see that they agree. Refused input and a track that never got
 * points are covered as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/log/Log.h"
#include "engine/track/SplineTrack.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Interp = SplineTrack::Interpolation;

namespace {

// A world holding one track object; the track starts with no points.
struct TrackWorld {
    std::unique_ptr<TestWorld> world;
    SplineTrack* track = nullptr;

    TrackWorld() {
        world = TestWorld::WithScene([this](Scene& s) { track = s.Create("Track")->AddComponent<SplineTrack>(); });
    }
};

// The tolerance applies to each axis separately, not to the distance between the points.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

}  // namespace

TEST(SplineTrack, StraightTrackIsExactInEitherInterpolation) {
    for (Interp interp : {Interp::Linear, Interp::CatmullRom}) {
        TrackWorld w;
        ASSERT_TRUE(w.track->SetPoints({{0, 0, 0}, {0, 0, 120}}, interp));
        EXPECT_FLOAT_EQ(w.track->length(), 120.0f);
        struct Case {
            float distance;
            float expectedZ;
        };
        // Distances outside the track are clamped: -5 answers as 0 and 500 as 120. The tangent
        // keeps its direction there instead of becoming zero.
        for (Case c : {Case{0, 0}, Case{37.5f, 37.5f}, Case{120, 120}, Case{-5, 0}, Case{500, 120}}) {
            const SplineTrack::Sample s = w.track->EvaluateAtDistance(c.distance);
            const std::string what = "distance " + std::to_string(c.distance);
            ExpectNear(s.position, {0, 0, c.expectedZ}, 1e-4f, what);
            ExpectNear(s.tangent, {0, 0, 1}, 1e-6f, what);
        }
    }
}

TEST(SplineTrack, ProjectionFindsTheNearestCentrePoint) {
    TrackWorld w;
    ASSERT_TRUE(w.track->SetPoints({{0, 0, 0}, {0, 0, 100}}));
    struct Case {
        glm::vec3 position;
        float expected;
    };
    // Sideways and vertical offsets do not change the result on a straight line, and points beyond
    // either end give that end's distance.
    const std::vector<Case> cases = {
        {{0, 0, 42}, 42},     // on the line
        {{1.9f, 3, 42}, 42},  // beside and above it
        {{-1.9f, -2, 7.25f}, 7.25f},
        {{0, 0, -10}, 0},       // before the start
        {{0.5f, 0, 130}, 100},  // past the end
    };
    for (const Case& c : cases)
        EXPECT_NEAR(w.track->ProjectDistance(c.position), c.expected, 1e-4f)
            << "at " << c.position.x << "," << c.position.y << "," << c.position.z;
}

// The segments are 10, 5 and 20 long, 35 in all. Distance 12.5 lies 2.5 into the second one, which
// is its middle: (1.5, 2, 10). Its direction is (3, 4, 0) / 5.
TEST(SplineTrack, LinearLengthIsTheSumOfItsSegments) {
    TrackWorld w;
    ASSERT_TRUE(w.track->SetPoints({{0, 0, 0}, {0, 0, 10}, {3, 4, 10}, {3, 4, 30}}, Interp::Linear));
    EXPECT_FLOAT_EQ(w.track->length(), 35.0f);
    ExpectNear(w.track->EvaluateAtDistance(12.5f).position, {1.5f, 2, 10}, 1e-5f, "middle of the sideways segment");
    ExpectNear(w.track->EvaluateAtDistance(12.5f).tangent, {0.6f, 0.8f, 0}, 1e-5f, "its direction");
}

TEST(SplineTrack, CurveIsParametrisedByArcLength) {
    // Points on a quarter circle of radius 20 in the xz plane.
    std::vector<glm::vec3> points;
    const float radius = 20.0f;
    // Nine points, 11.25 degrees apart, from the origin to (20, 0, 20).
    for (int i = 0; i <= 8; ++i) {
        const float a = static_cast<float>(i) / 8.0f * 1.5707963f;
        points.push_back({radius - radius * std::cos(a), 0, radius * std::sin(a)});
    }
    TrackWorld w;
    ASSERT_TRUE(w.track->SetPoints(points));
    EXPECT_NEAR(w.track->length(), radius * 1.5707963f, 0.01f * radius);

    // Equal steps in distance are equal steps along the curve, and the curve passes every point.
    const float step = 0.5f;
    for (float d = 0; d + step <= w.track->length(); d += step) {
        const glm::vec3 a = w.track->EvaluateAtDistance(d).position;
        const glm::vec3 b = w.track->EvaluateAtDistance(d + step).position;
        // The chord across 0.5 m of this curve is shorter than the arc by far less than the
        // tolerance, so a larger gap means uneven spacing.
        EXPECT_NEAR(glm::distance(a, b), step, 0.01f) << "at distance " << d;
    }
    for (const glm::vec3& p : points)
        ExpectNear(w.track->EvaluateAtDistance(w.track->ProjectDistance(p)).position, p, 1e-3f, "control point");

    // Half way round, the tangent is the circle's.
    ExpectNear(w.track->EvaluateAtDistance(w.track->ProjectDistance(points[4])).tangent, {0.70710678f, 0, 0.70710678f},
               0.02f, "tangent at 45 degrees");
}

TEST(SplineTrack, BadPointsAreRefusedAndTheOldLineKept) {
    TrackWorld w;
    ASSERT_TRUE(w.track->SetPoints({{0, 0, 0}, {0, 0, 50}}));
    // Read after the good call, so an unchanged number shows that a refused call did not count as
    // a new line.
    const std::uint64_t revision = w.track->revision();
    const float nan = std::nanf("");
    const std::vector<std::vector<glm::vec3>> bad = {
        {},
        {{0, 0, 5}},
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},  // one point, repeated
        {{0, 0, 0}, {0, nan, 10}},
    };
    for (const auto& points : bad) {
        // A new capture for each input, so each refusal has to log exactly one entry of its own.
        LogCapture log;
        EXPECT_FALSE(w.track->SetPoints(points));
        EXPECT_EQ(log.entries().size(), 1u);
        EXPECT_TRUE(log.Contains("SplineTrack on 'Track'"));
        EXPECT_FLOAT_EQ(w.track->length(), 50.0f);
        EXPECT_EQ(w.track->revision(), revision);
    }
}

// Five points with two repeats become three. Distance 10 falls right on a repeated point, where a
// zero-length segment would have no direction to give as the tangent.
TEST(SplineTrack, RepeatedNeighboursAreMerged) {
    TrackWorld w;
    ASSERT_TRUE(w.track->SetPoints({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {0, 0, 10}, {0, 0, 20}}));
    EXPECT_EQ(w.track->points().size(), 3u);
    EXPECT_NEAR(w.track->length(), 20.0f, 1e-4f);
    ExpectNear(w.track->EvaluateAtDistance(10).tangent, {0, 0, 1}, 1e-5f, "no zero-length segment");
}

// SetPoints is never called here. Both lookups must still answer, with the origin and 0, so
// callers can query a track before it has a line.
TEST(SplineTrack, EmptyTrackAnswersTheOrigin) {
    TrackWorld w;
    EXPECT_TRUE(w.track->empty());
    EXPECT_EQ(w.track->length(), 0.0f);
    ExpectNear(w.track->EvaluateAtDistance(5).position, {0, 0, 0}, 0, "position");
    EXPECT_EQ(w.track->ProjectDistance({1, 2, 3}), 0.0f);
}
