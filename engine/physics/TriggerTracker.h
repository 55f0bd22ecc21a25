#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Turns the set of overlapping trigger pairs seen in each fixed step into enter / stay / exit
// events. Pairs are kept by collider handle, so a collider that changes its Bullet object (a
// body turning kinematic, a collider re-attached) keeps its stay, and a dead collider can be told
// from a live one when the events are delivered. The set is kept sorted from step to step and a
// touch of a known pair only marks it, so a step where the same pairs go on overlapping sorts
// nothing and copies nothing. Touches come in the broadphase's pair order, which rarely changes,
// so each touch first tries the pair the same touch found last step before searching.
// Buffers are reused: no allocation per step once warm.
class TriggerTracker {
public:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        Handle first;
        Handle second;
    };

    // Records that two colliders overlap in the current step (either order, repeats allowed).
    void Touch(Handle a, Handle b);
    // Ends the step: fills `events` (cleared first) with the changes since the previous step, in
    // the order of the pairs' handles, and makes the current set the previous one.
    void EndStep(std::vector<Event>& events);
    // A collider left the world: its pairs end silently (no exit), and a later overlap is a new enter.
    void Forget(Handle collider);
    void Clear();

    std::size_t pairCount() const { return known_.size(); }

private:
    struct Pair {
        std::uint64_t lowKey;
        std::uint64_t highKey;
        Handle low;
        Handle high;
        std::uint32_t seenStep = 0;  // the step that last touched a known pair
        bool operator<(const Pair& o) const { return lowKey != o.lowKey ? lowKey < o.lowKey : highKey < o.highKey; }
        bool operator==(const Pair& o) const { return lowKey == o.lowKey && highKey == o.highKey; }
    };
    static std::uint64_t KeyOf(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

    std::vector<Pair> known_;    // the pairs of the previous step, sorted
    std::vector<Pair> fresh_;    // pairs touched this step that were not known
    std::vector<Pair> merged_;   // the next known set while a step ends
    std::size_t knownSeen_ = 0;  // known pairs touched this step
    // Indices into known_ of the touches of the last step, in order, and of this step so far;
    // kNotKnown for a touch of a fresh pair. Dropped whenever known_ is rebuilt.
    static constexpr std::uint32_t kNotKnown = ~std::uint32_t{0};
    std::vector<std::uint32_t> lastOrder_;
    std::vector<std::uint32_t> order_;
    std::uint32_t step_ = 1;
};

}  // namespace engine
