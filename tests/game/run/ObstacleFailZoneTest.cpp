/*
 * Checks that falling off the track ends the run, and that the shipped levels have a fail zone
 * wherever the runner can fall. The first tests put a runner or a crate into a single zone and
 * read the fail flag, the camera brain, the follower's speed and the panels. The later ones load
 * the real level files: one checks by geometry that zones cover the openings, the other lets a
 * runner drop through an opening under gravity.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/level/LevelGeometry.h"
#include "content/level/LevelLoader.h"
#include "content/level/LevelPaths.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/FailTrigger.h"
#include "tests/game/run/ObstacleScene.h"

namespace {

// Below the track, whose ground is at height 0.
constexpr glm::vec3 kZoneAt{0.0f, -6.0f, 10.0f};

TrackItem Zone() {
    TrackItem zone = MakeItem(TrackItemType::failZone, kZoneAt);
    // With a height of 2 the zone reaches from -6 up to -4, by the same position plus size rule
    // that the level check below uses.
    zone.size = {12.0f, 2.0f, 14.0f};
    return zone;
}

}  // namespace

TEST(ObstacleFailZone, AFallEndsTheRunAndShowsTheRunFailPanel) {
    auto s = ObstacleScene::Build({Zone()});
    s.MoveRunner(kZoneAt);
    EXPECT_TRUE(s.items[0]->GetComponent<FailTrigger>()->failed());
    EXPECT_TRUE(InGameUI::isFail);
    EXPECT_FALSE(s.brain->enabled()) << "the view stops following";
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 0.0f);
    EXPECT_FALSE(s.gamePlayPanel->activeSelf());
    EXPECT_TRUE(s.failPanel->activeSelf());
}

TEST(ObstacleFailZone, ActsOnlyOnce) {
    auto s = ObstacleScene::Build({Zone()});
    s.MoveRunner(kZoneAt);
    s.MoveRunnerAway();
    // Puts back by hand what the first fall changed. If the zone acted again, the brain, speed or
    // panels would change once more and the checks below would fail.
    s.brain->SetEnabled(true);
    s.follower->followSpeed = 8.0f;
    s.gamePlayPanel->SetActive(true);
    s.failPanel->SetActive(false);
    s.MoveRunner(kZoneAt);
    EXPECT_TRUE(s.brain->enabled());
    EXPECT_FLOAT_EQ(s.follower->followSpeed, 8.0f);
    EXPECT_TRUE(s.gamePlayPanel->activeSelf());
    EXPECT_FALSE(s.failPanel->activeSelf());
}

// The crate has a body and a collider, so it can touch the zone as the runner does. Its gravity is
// off so that it stays there during the steps.
TEST(ObstacleFailZone, OnlyTheRunnerFails) {
    auto s = ObstacleScene::Build({Zone()});
    engine::GameObject* crate = s.world->scene().Create("crate");
    crate->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    crate->AddComponent<engine::BoxCollider>();
    crate->transform.SetPosition(kZoneAt + glm::vec3(0.0f, 1.0f, 0.0f));
    s.world->Step(3);
    EXPECT_FALSE(InGameUI::isFail);
    EXPECT_TRUE(s.gamePlayPanel->activeSelf());
}

// Every opening after a jump pad of every shipped level: a runner that drops through it anywhere
// within its steering range falls into a fail zone.
TEST(ObstacleFailZone, EveryOpeningOfTheShippedLevelsCatchesAFall) {
    int openings = 0;
    // Goes through scene indices 2 to 30, both included.
    for (int index = 2; index <= 30; ++index) {
        const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(index));
        // Ends the whole test on a file that does not load, because the level is dereferenced
        // next.
        ASSERT_TRUE(loaded.ok()) << loaded.error;
        const LevelDescription& level = *loaded.level;
        for (const GroundOpening& opening : GroundOpenings(level)) {
            ++openings;
            std::vector<TrackItem> zones;
            for (const TrackItem& item : level.items)
                if (item.type == TrackItemType::failZone) zones.push_back(item);
            // Drop at the near, middle and far part of the opening, at both sides and the centre.
            for (float along : {0.2f, 0.5f, 0.8f}) {
                for (float x : {-1.9f, 0.0f, 1.9f}) {
                    // Turns the fraction into a place along the track. For an opening from 40 to
                    // 50 the three drops are at 42, 45 and 48.
                    const float z = opening.startZ + (opening.endZ - opening.startZ) * along;
                    const bool caught = std::any_of(zones.begin(), zones.end(), [&](const TrackItem& zone) {
                        // The zone must lie under the drop point and its top must not rise above
                        // the ground. A zone at -6 with height 2 tops out at -4 and passes; one at
                        // -1 with height 2 would reach 1 and not count.
                        return FootprintContains(zone, x, z) && zone.position.y + zone.size.y <= 0.0f;
                    });
                    EXPECT_TRUE(caught) << level.file << ": opening at z " << opening.startZ << ", drop at x " << x
                                        << " z " << z;
                }
            }
        }
    }
    // Without any openings the loops would check nothing and still pass, so at least one must have
    // been found.
    EXPECT_GT(openings, 0);
}

TEST(ObstacleFailZone, ARunnerFallingThroughAnOpeningReachesTheZoneBelowIt) {
    const LevelLoadResult loaded = LoadLevelFile(LevelFilePath(5));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const auto openings = GroundOpenings(*loaded.level);
    ASSERT_FALSE(openings.empty());
    // The pads open the ground after them; the zones lie below.
    std::vector<TrackItem> padsAndZones;
    // Other items are left out so that nothing else on the level can touch the runner during the
    // fall.
    for (const TrackItem& item : loaded.level->items)
        if (item.type == TrackItemType::failZone || item.type == TrackItemType::jumpPad) padsAndZones.push_back(item);
    auto s = ObstacleScene::Build(padsAndZones, 50.0f, /*gravity=*/true);
    // The middle of the first opening: from 40 to 50 this is 45.
    const float z = (openings[0].startZ + openings[0].endZ) * 0.5f;
    // Starts at ground height and to one side, not inside the zone, so the runner has to fall
    // there by itself.
    s.body->gameObject().transform.SetPosition({1.9f, 0.0f, z});
    s.world->StepSeconds(2.0f);
    EXPECT_TRUE(InGameUI::isFail);
    EXPECT_TRUE(s.failPanel->activeSelf());
}
