#include <gtest/gtest.h>

#include "engine/physics/TriggerTracker.h"

using engine::Handle;
using engine::TriggerTracker;
using Phase = TriggerTracker::Phase;

namespace {

const Handle kA{1, 1}, kB{2, 1}, kC{3, 1};

std::vector<Phase> Phases(const std::vector<TriggerTracker::Event>& events) {
    std::vector<Phase> out;
    for (const auto& e : events) out.push_back(e.phase);
    return out;
}

TEST(TriggerTracker, PairEntersStaysAndExitsOnce) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    tracker.Touch(kA, kB);
    tracker.Touch(kB, kA);  // the same pair seen twice in one step (two contact points, either order)
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), std::vector<Phase>{Phase::Enter});
    tracker.Touch(kA, kB);
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), std::vector<Phase>{Phase::Stay});
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), std::vector<Phase>{Phase::Exit});
    tracker.EndStep(events);
    EXPECT_TRUE(events.empty());
}

TEST(TriggerTracker, EventsNameBothCollidersInAStableOrder) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    tracker.Touch(kC, kA);
    tracker.Touch(kB, kA);
    tracker.EndStep(events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].first, kA);
    EXPECT_EQ(events[0].second, kB);
    EXPECT_EQ(events[1].first, kA);
    EXPECT_EQ(events[1].second, kC);
}

TEST(TriggerTracker, ForgottenColliderEndsSilentlyAndEntersAfresh) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    tracker.Touch(kA, kB);
    tracker.Touch(kA, kC);
    tracker.EndStep(events);
    tracker.Forget(kB);
    tracker.Touch(kA, kC);
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), std::vector<Phase>{Phase::Stay}) << "no exit for the forgotten pair";
    tracker.Touch(kA, kB);
    tracker.Touch(kA, kC);
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), (std::vector<Phase>{Phase::Enter, Phase::Stay}));
}

TEST(TriggerTracker, ReusedSlotWithNewGenerationIsANewCollider) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    tracker.Touch(kA, kB);
    tracker.EndStep(events);
    tracker.Touch(kA, Handle{2, 2});
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), (std::vector<Phase>{Phase::Exit, Phase::Enter}));
}

TEST(TriggerTracker, ColliderNeverPairsWithItself) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    tracker.Touch(kA, kA);
    tracker.EndStep(events);
    EXPECT_TRUE(events.empty());
}

}  // namespace
