#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// Turns the set of overlapping trigger pairs seen in each fixed step into enter / stay / exit
// events. Pairs are kept by collider handle, so a collider that changes its Bullet object (a
// body turning kinematic, a collider re-attached) keeps its stay, and a dead collider can be told
// from a live one when the events are delivered. Buffers are reused: no allocation per step once
// warm.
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
    // Ends the step: fills `events` (cleared first) with the changes since the previous step, in a
    // stable order, and makes the current set the previous one.
    void EndStep(std::vector<Event>& events);
    // A collider left the world: its pairs end silently (no exit), and a later overlap is a new enter.
    void Forget(Handle collider);
    void Clear();

    std::size_t pairCount() const { return previous_.size(); }

private:
    struct Pair {
        std::uint64_t lowKey;
        std::uint64_t highKey;
        Handle low;
        Handle high;
        bool operator<(const Pair& o) const { return lowKey != o.lowKey ? lowKey < o.lowKey : highKey < o.highKey; }
        bool operator==(const Pair& o) const { return lowKey == o.lowKey && highKey == o.highKey; }
    };
    static std::uint64_t KeyOf(Handle h) { return (std::uint64_t{h.index} << 32) | h.generation; }

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
};

}  // namespace engine
