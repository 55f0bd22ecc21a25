#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

// What the last exact overlap test decided for a broadphase pair of single-shape trigger objects,
// and at which poses of its two sides (their pose versions), so a pair neither side of which has
// moved since is not tested again. A pair finds its record through the pair's spare field, which
// Bullet carries along when it moves pairs in its array; records of pairs the broadphase dropped
// are reclaimed at the end of the step, since every live pair is visited each step.
class TriggerPairCache {
public:
    struct Decision {
        bool touching = false;
        Handle first;  // the colliders that touch, in the pair's order
        Handle second;
    };

    // The decision made at these pose versions, or nullptr when there is none (or it is stale).
    const Decision* Find(const btBroadphasePair& pair, std::uint32_t version0, std::uint32_t version1);
    void Store(btBroadphasePair& pair, std::uint32_t version0, std::uint32_t version1, const Decision& decision);
    // Forgets the records no pair visited in the step that just ended.
    void EndStep();

    std::size_t recordCount() const { return records_.size() - free_.size(); }

private:
    struct Record {
        const btBroadphaseProxy* proxy0 = nullptr;
        const btBroadphaseProxy* proxy1 = nullptr;
        std::uint32_t version0 = 0;
        std::uint32_t version1 = 0;
        std::uint32_t seenStep = 0;
        bool inUse = false;
        Decision decision;
    };

    Record* RecordOf(const btBroadphasePair& pair);
    void MarkSeen(Record& r);

    std::vector<Record> records_;
    std::vector<std::uint32_t> free_;
    std::uint32_t step_ = 1;
    std::size_t seenThisStep_ = 0;  // records visited in the current step
};

}  // namespace engine
