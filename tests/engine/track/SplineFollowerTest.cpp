/*
 * Drives a SplineFollower through stepped frames of a small test world and checks where its object
 * ends up. The usual track is straight and starts at the origin along +z, so distance along it
 * equals z and the expected numbers can be worked out by hand. Tests set the follower's public
 * fields between steps, then read the transform back. Sloping tracks, a missing or destroyed track
 * and a falling body cover the cases where that simple picture no longer holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/track/SplineFollower.h"
#include "engine/track/SplineTrack.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using Direction = SplineFollower::Direction;

namespace {

// A runner standing beside a 100 m straight track along +z, at z = 10, following at 8 m/s.
struct RunWorld {
    // Keeps the scene alive; the raw pointers below refer to objects inside it and must not be
    // used after it is gone.
    std::unique_ptr<TestWorld> world;
    SplineTrack* track = nullptr;
    SplineFollower* follower = nullptr;
    GameObject* runner = nullptr;

    // The start position is set while the scene is being built, before any frame runs, because the
    // follower takes its first distance from where the object stands.
    explicit RunWorld(std::vector<glm::vec3> points = {{0, 0, 0}, {0, 0, 100}}, glm::vec3 start = {0.5f, 1, 10}) {
        world = TestWorld::WithScene([&](Scene& s) {
            track = s.Create("Track")->AddComponent<SplineTrack>();
            track->SetPoints(points);
            runner = s.Create("Runner");
            runner->transform.SetPosition(start);
            follower = runner->AddComponent<SplineFollower>();
            follower->track = track;
            follower->followSpeed = 8.0f;
        });
    }
    glm::vec3 position() const { return runner->transform.position(); }
};

}  // namespace

// The expected z is 10 plus or minus 8 × scale × seconds. Backward at scale 2 for 0.5 s gives 10 -
// 8 = 2, forward at scale 0.2 for 1 s gives 11.6, and scale 0 leaves the object at 10.
TEST(SplineFollower, CoversSpeedTimesGameTime) {
    struct Case {
        Direction direction;
        float timeScale;
        float seconds;
        float expectedZ;
    };
    const std::vector<Case> cases = {
        {Direction::Forward, 1, 1, 18},    {Direction::Backward, 1, 1, 2},       {Direction::Forward, 2, 1, 26},
        {Direction::Backward, 2, 0.5f, 2}, {Direction::Forward, 0.2f, 1, 11.6f}, {Direction::Forward, 0, 1, 10},
    };
    for (const Case& c : cases) {
        RunWorld w;
        w.follower->direction = c.direction;
        Time::SetTimeScale(c.timeScale);
        w.world->StepSeconds(c.seconds);
        const std::string what = "scale " + std::to_string(c.timeScale) + " for " + std::to_string(c.seconds) + " s";
        EXPECT_NEAR(w.position().z, c.expectedZ, 1e-3f) << what;
        EXPECT_NEAR(w.follower->distance(), c.expectedZ, 1e-3f) << what;
    }
}

// Half a second moves the object from 10 to 14, the held second adds nothing, and another half
// second gives 18. If the held time were caught up on resuming, the result would be 26.
TEST(SplineFollower, EitherSwitchOffHoldsTheObject) {
    struct Case {
        const char* name;
        void (*switchOff)(SplineFollower&);
        void (*switchOn)(SplineFollower&);
    };
    const std::vector<Case> cases = {
        {"follow", [](SplineFollower& f) { f.follow = false; }, [](SplineFollower& f) { f.follow = true; }},
        {"enabled", [](SplineFollower& f) { f.SetEnabled(false); }, [](SplineFollower& f) { f.SetEnabled(true); }},
        {"speed", [](SplineFollower& f) { f.followSpeed = 0; }, [](SplineFollower& f) { f.followSpeed = 8; }},
    };
    for (const Case& c : cases) {
        RunWorld w;
        w.world->StepSeconds(0.5f);
        ASSERT_NEAR(w.position().z, 14, 1e-3f) << c.name;
        c.switchOff(*w.follower);
        w.world->StepSeconds(1);
        EXPECT_NEAR(w.position().z, 14, 1e-3f) << c.name << " off";
        c.switchOn(*w.follower);
        w.world->StepSeconds(0.5f);
        EXPECT_NEAR(w.position().z, 18, 1e-3f) << c.name << " back on resumes where it stopped";
    }
}

// A disabled follower must not write its remembered distance back, so the z of 40 set by the test
// survives ten frames exactly.
TEST(SplineFollower, DisabledFollowerLeavesZToOthers) {
    RunWorld w;
    w.world->Step();
    w.follower->SetEnabled(false);
    w.runner->transform.SetPosition({0.5f, 1, 40});
    w.world->Step(10);
    EXPECT_EQ(w.position().z, 40.0f);
}

TEST(SplineFollower, KeepsXAndYAsOtherCodeSetsThem) {
    RunWorld w;
    for (int frame = 0; frame < 30; ++frame) {
        // Steering and physics move x and y between the follower's updates.
        const float x = -1.9f + 0.1f * static_cast<float>(frame);
        const float y = 1.0f + 0.25f * static_cast<float>(frame);
        glm::vec3 p = w.position();
        // Only x and y are replaced; z is passed through as the follower left it. Thirty frames
        // are half a second here, so z goes from 10 to 14 while x and y change every frame.
        w.runner->transform.SetPosition({x, y, p.z});
        w.world->Step();
        EXPECT_EQ(w.position().x, x) << "frame " << frame;
        EXPECT_EQ(w.position().y, y) << "frame " << frame;
    }
    EXPECT_NEAR(w.position().z, 14, 1e-3f);
}

TEST(SplineFollower, OffsetsAreKeptFromACentreLineThatClimbsAndBends) {
    // Climbs 10 m and drifts 5 m right over 100 m.
    RunWorld w({{0, 0, 0}, {5, 10, 100}}, {0.5f, 1, 10});
    // One step lets the follower find its distance before the starting offset is measured.
    w.world->Step();
    const float startDistance = w.follower->distance();
    // The offset is taken from the centre line at the follower's own distance. On this track
    // distance and z differ: the line is about 100.6 m long for 100 m of z.
    const glm::vec3 startOffset = w.position() - w.track->EvaluateAtDistance(startDistance).position;
    w.world->StepSeconds(2);
    const SplineTrack::Sample centre = w.track->EvaluateAtDistance(w.follower->distance());
    // Two seconds at 8 m/s are 16 m measured along the slope, not along z.
    EXPECT_NEAR(w.follower->distance() - startDistance, 16.0f, 1e-3f);
    EXPECT_NEAR(w.position().x - centre.position.x, startOffset.x, 1e-4f);
    EXPECT_NEAR(w.position().y - centre.position.y, startOffset.y, 1e-4f);
    EXPECT_NEAR(w.position().z, centre.position.z, 1e-4f);
}

TEST(SplineFollower, FacesTheDirectionOfTravelWhenAsked) {
    struct Case {
        Direction direction;
        bool face;
        glm::vec3 expectedForward;
    };
    // The forward vector of the starting 30 degree yaw, which must survive when facing is switched
    // off.
    const glm::vec3 untouched = Transform::QuatFromEuler({0, 30, 0}) * glm::vec3(0, 0, 1);
    const std::vector<Case> cases = {
        {Direction::Forward, true, {0, 0, 1}},
        {Direction::Backward, true, {0, 0, -1}},
        {Direction::Backward, false, untouched},
    };
    for (const Case& c : cases) {
        RunWorld w;
        w.runner->transform.SetEulerAngles({0, 30, 0});
        w.follower->direction = c.direction;
        w.follower->faceDirection = c.face;
        w.world->Step(3);
        const glm::vec3 forward = w.runner->transform.forward();
        EXPECT_NEAR(forward.x, c.expectedForward.x, 1e-5f);
        EXPECT_NEAR(forward.y, c.expectedForward.y, 1e-5f);
        EXPECT_NEAR(forward.z, c.expectedForward.z, 1e-5f);
    }
}

// The track rises 30 m in 100 m, about 16.7 degrees, yet pitch must stay 0. The 20 degree roll set
// beforehand is cleared too, so facing replaces the whole rotation. faceDirection is not set here,
// so the test relies on it being on by default.
TEST(SplineFollower, FacingIsYawOnlyOnAClimb) {
    RunWorld w({{0, 0, 0}, {0, 30, 100}});
    w.runner->transform.SetEulerAngles({0, 0, 20});
    w.world->Step();
    const glm::vec3 euler = w.runner->transform.eulerAngles();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.y, 0, 1e-3f);
    EXPECT_NEAR(euler.z, 0, 1e-3f);
}

TEST(SplineFollower, StopsAtEitherEndAndReportsItOnce) {
    struct Case {
        Direction direction;
        float expectedZ;
    };
    for (Case c : {Case{Direction::Forward, 100}, Case{Direction::Backward, 0}}) {
        RunWorld w;
        int arrivals = 0;
        w.follower->direction = c.direction;
        w.follower->onEndReached = [&] {
            ++arrivals;
            // Exact comparison: the position is already clamped to the end when the callback runs,
            // so a handler can rely on it.
            EXPECT_EQ(w.position().z, c.expectedZ) << "the object is at the end when told";
        };
        // Twenty seconds would cover 160 m, far beyond the 90 m ahead or the 10 m behind. The many
        // frames spent at the end must not repeat the callback.
        w.world->StepSeconds(20);
        EXPECT_EQ(w.position().z, c.expectedZ);
        EXPECT_TRUE(w.follower->endReached());
        EXPECT_EQ(arrivals, 1);

        // Turning round leaves the end; coming back reports it again.
        w.follower->direction = c.direction == Direction::Forward ? Direction::Backward : Direction::Forward;
        w.world->Step();
        EXPECT_FALSE(w.follower->endReached());
        w.follower->direction = c.direction;
        // One step back is about 0.13 m, so a second of travel reaches the end again and gives the
        // second arrival.
        w.world->StepSeconds(1);
        EXPECT_EQ(arrivals, 2);
    }
}

// The distance is taken from the object's position even while follow is off, and taking it does
// not move the object.
TEST(SplineFollower, StartsWhereTheObjectStands) {
    RunWorld w({{0, 0, 0}, {0, 0, 100}}, {1, 2, 37});
    w.follower->follow = false;
    w.world->Step();
    EXPECT_NEAR(w.follower->distance(), 37, 1e-4f);
    EXPECT_EQ(w.position(), glm::vec3(1, 2, 37));
}

TEST(SplineFollower, SetDistanceMovesAlongAndKeepsTheOffsets) {
    RunWorld w;
    w.follower->follow = false;
    w.world->Step();
    // No step follows, so SetDistance itself must move the transform. The earlier step gave the
    // follower its offsets of 0.5 and 1 to keep. The later call with 1000 is clamped to the
    // track's 100 m.
    w.follower->SetDistance(60);
    EXPECT_EQ(w.position(), glm::vec3(0.5f, 1, 60));
    w.follower->SetDistance(1000);
    EXPECT_EQ(w.position().z, 100.0f);
    EXPECT_EQ(w.follower->distance(), 100.0f);
}

TEST(SplineFollower, UsesTheScenesTrackWhenNoneIsWired) {
    RunWorld w;
    w.follower->track = nullptr;
    w.world->StepSeconds(1);
    // The track that was found is stored in the field, not just used for the frame.
    EXPECT_EQ(w.follower->track.get(), w.track);
    EXPECT_NEAR(w.position().z, 18, 1e-3f);
}

// The scene holds no track at all, so the search finds nothing either. A full second of frames
// must still give a single warning.
TEST(SplineFollower, WithoutATrackItWarnsOnceAndStaysPut) {
    std::unique_ptr<TestWorld> world;
    GameObject* runner = nullptr;
    world = TestWorld::WithScene([&](Scene& s) {
        runner = s.Create("Runner");
        runner->transform.SetPosition({0, 0, 5});
        runner->AddComponent<SplineFollower>()->followSpeed = 8;
    });
    world->StepSeconds(1);
    EXPECT_EQ(runner->transform.position(), glm::vec3(0, 0, 5));
    EXPECT_EQ(world->log().Count("SplineFollower on 'Runner' has no track"), 1);
}

TEST(SplineFollower, ADestroyedTrackStopsTheFollowerWithoutHarm) {
    RunWorld w;
    w.world->StepSeconds(0.5f);
    Destroy(&w.track->gameObject());  // takes effect at the end of the next frame
    w.world->StepSeconds(1);
    // The track lives through one more frame, so the follower gains a last 8/60 m beyond 14 and
    // then stops.
    EXPECT_NEAR(w.position().z, 14 + 8.0f / 60.0f, 1e-3f);
    EXPECT_FALSE(w.follower->track);
    EXPECT_EQ(w.world->log().Count("has no track"), 1);
}

// Follower and physics both write the same transform: the follower owns z and physics owns the
// height. At 9.81 m/s² half a second gives a drop of about 1.2 m and a speed near 4.9 m/s, so the
// bounds of 9 and -3 leave room for the step size.
TEST(SplineFollower, CarriesAFallingBodyAlongWhilePhysicsOwnsItsHeight) {
    RunWorld w({{0, 0, 0}, {0, 0, 100}}, {0.5f, 10, 10});
    w.runner->AddComponent<SphereCollider>();
    Rigidbody* body = w.runner->AddComponent<Rigidbody>();
    w.world->StepSeconds(0.5f);
    EXPECT_NEAR(w.position().z, 14, 1e-3f) << "physics' write-back does not undo the follower";
    EXPECT_EQ(w.position().x, 0.5f);
    EXPECT_LT(w.position().y, 9.0f) << "gravity still pulls";
    EXPECT_LT(body->velocity().y, -3.0f) << "moving the body along keeps its fall";
    // The tolerance is wider than one frame of travel, about 0.13 m, so the body may trail its
    // transform slightly.
    EXPECT_NEAR(body->position().z, 14, 0.2f) << "the body went with its transform";
}
