/*
 * Exercises TriggerTracker, which is fed touching collider pairs during a step and turns them into
 * Enter, Stay and Exit events when the step ends. The first tests script a few steps by hand and
 * check phases, pair order, forgotten colliders, reused slots and self-pairs. The last one sends
 * the same random calls to the tracker and to a simple set-based ModelTracker and compares their
 * event lists after each step. Both carry state from one step to the next, so a call made on one
 * must be made on the other before the step ends.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "engine/physics/TriggerTracker.h"

using engine::Handle;
using engine::TriggerTracker;
using Phase = TriggerTracker::Phase;

namespace {

// Slot index first, then generation. The indices ascend, so sorted events name kA before kB before
// kC.
const Handle kA{1, 1}, kB{2, 1}, kC{3, 1};

// Reduces events to their phases, so one comparison checks a whole step's list, its length
// included.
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
    // Nothing was touched since the last EndStep, so the pair ends. The vector is reused
    // throughout, so these checks also need EndStep to replace its old contents and not append to
    // them.
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), std::vector<Phase>{Phase::Exit});
    tracker.EndStep(events);
    EXPECT_TRUE(events.empty());
}

TEST(TriggerTracker, EventsNameBothCollidersInAStableOrder) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    // Touched with the larger handle first and the later pair first; the events must still come
    // out as (A, B), then (A, C).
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
    // A-B was live at the last EndStep, so without this call the next one would report its exit.
    tracker.Forget(kB);
    tracker.Touch(kA, kC);
    tracker.EndStep(events);
    EXPECT_EQ(Phases(events), std::vector<Phase>{Phase::Stay}) << "no exit for the forgotten pair";
    tracker.Touch(kA, kB);
    tracker.Touch(kA, kC);
    tracker.EndStep(events);
    // A-C was touched in all three steps and stays, while A-B starts over with an Enter. A-B sorts
    // first.
    EXPECT_EQ(Phases(events), (std::vector<Phase>{Phase::Enter, Phase::Stay}));
}

TEST(TriggerTracker, ReusedSlotWithNewGenerationIsANewCollider) {
    TriggerTracker tracker;
    std::vector<TriggerTracker::Event> events;
    tracker.Touch(kA, kB);
    tracker.EndStep(events);
    // Slot 2 again but generation 2: the pair with {2, 1} ends and a new one begins. The exit
    // comes first because generation 1 sorts before 2.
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

// A plain model of the tracker: the pairs of each step as a set, compared with the last step's.
class ModelTracker {
public:
    // Stores the smaller key first, so both argument orders and repeated touches collapse into one
    // set entry.
    void Touch(Handle a, Handle b) {
        if (Key(a) == Key(b)) return;
        current_.insert(Key(a) < Key(b) ? std::pair{a, b} : std::pair{b, a});
    }
    // Clearing previous_ suppresses the exit; clearing current_ drops touches already made in this
    // step.
    void Forget(Handle h) {
        std::erase_if(previous_, [&](const auto& p) { return p.first == h || p.second == h; });
        std::erase_if(current_, [&](const auto& p) { return p.first == h || p.second == h; });
    }
    // Marks each previous pair as an Exit, then walks the current ones: a pair already in the map
    // becomes a Stay, a new one an Enter. The map's key order sorts the result. Previous {AB, AC}
    // with current {AC, BC} gives AB Exit, AC Stay, BC Enter.
    std::vector<TriggerTracker::Event> EndStep() {
        std::map<std::pair<std::uint64_t, std::uint64_t>, TriggerTracker::Event> byKey;
        for (const auto& [a, b] : previous_) byKey[{Key(a), Key(b)}] = {Phase::Exit, a, b};
        for (const auto& [a, b] : current_) {
            auto [at, added] = byKey.try_emplace({Key(a), Key(b)}, TriggerTracker::Event{Phase::Enter, a, b});
            if (!added) at->second.phase = Phase::Stay;
        }
        std::vector<TriggerTracker::Event> out;
        for (const auto& [key, e] : byKey) out.push_back(e);
        previous_ = std::move(current_);
        // A moved-from set has unspecified contents, so it is emptied explicitly before the next
        // step.
        current_.clear();
        return out;
    }

private:
    // The index fills the high 32 bits, so handles sort by index and then by generation.
    static std::uint64_t Key(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }
    struct ByKey {
        bool operator()(const std::pair<Handle, Handle>& x, const std::pair<Handle, Handle>& y) const {
            return std::pair{Key(x.first), Key(x.second)} < std::pair{Key(y.first), Key(y.second)};
        }
    };
    std::set<std::pair<Handle, Handle>, ByKey> previous_, current_;
};

// Long random runs where most pairs go on from step to step, some start and end, touches repeat
// in either order and colliders are forgotten between touches: the same events as the model.
TEST(TriggerTracker, MatchesThePlainModelOverRandomSteps) {
    // The fixed seed replays the same sequence on each run, so a reported step number can be
    // reached again.
    std::mt19937 random(11);
    // {1, 1} and {1, 2} share a slot, so the run also covers handles that differ only in
    // generation.
    const std::vector<Handle> colliders{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 3}, {1, 2}, {7, 1}};
    // Two picks may return the same collider, which mixes self-pairs into the run.
    auto pick = [&] { return colliders[random() % colliders.size()]; };
    TriggerTracker tracker;
    ModelTracker model;
    std::vector<std::pair<Handle, Handle>> steady;
    std::vector<TriggerTracker::Event> events;
    for (int step = 0; step < 2000; ++step) {
        if (random() % 10 == 0) steady.clear();
        if (random() % 3 == 0) steady.emplace_back(pick(), pick());
        for (const auto& [a, b] : steady) {
            tracker.Touch(a, b);
            model.Touch(a, b);
            if (random() % 4 == 0) {
                tracker.Touch(b, a);
                model.Touch(b, a);
            }
        }
        if (random() % 5 == 0) {
            const Handle a = pick(), b = pick();
            tracker.Touch(a, b);
            model.Touch(a, b);
        }
        if (random() % 25 == 0) {
            const Handle gone = pick();
            tracker.Forget(gone);
            model.Forget(gone);
            // Touching right after a Forget: if the front pair holds the forgotten collider, it
            // must come back as an Enter and not a Stay.
            if (random() % 2 == 0 && !steady.empty()) {
                tracker.Touch(steady.front().first, steady.front().second);
                model.Touch(steady.front().first, steady.front().second);
            }
        }
        tracker.EndStep(events);
        const std::vector<TriggerTracker::Event> expected = model.EndStep();
        // Stops the test on a length mismatch, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(events.size(), expected.size()) << "step " << step;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].phase, expected[i].phase) << "step " << step << " event " << i;
            EXPECT_EQ(events[i].first, expected[i].first) << "step " << step << " event " << i;
            EXPECT_EQ(events[i].second, expected[i].second) << "step " << step << " event " << i;
        }
    }
}

}  // namespace
