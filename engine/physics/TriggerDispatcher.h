#pragma once
#include <btBulletDynamicsCommon.h>

#include "engine/physics/TriggerPairCache.h"

namespace engine {

class TriggerTracker;
struct PhysicsTag;

// Bullet's dispatcher, except that pairs with a trigger on either side skip the contact
// generation (a trigger needs a yes or no, not penetration depths) and are tested for overlap
// here, shape by shape for compound bodies. A pair of single shapes neither of which moved since
// its last test keeps that answer. Overlaps go to the tracker as collider handles; no game code
// runs from inside the step.
class TriggerDispatcher : public btCollisionDispatcher {
public:
    TriggerDispatcher(btCollisionConfiguration* configuration, TriggerTracker& tracker);

    // Call once after each step's pair dispatch.
    void EndStep() { cache_.EndStep(); }
    std::size_t cachedPairCount() const { return cache_.recordCount(); }

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void TestTriggerPair(btBroadphasePair& pair, const btCollisionObject& a, const PhysicsTag& ta,
                         const btCollisionObject& b, const PhysicsTag& tb);

    TriggerTracker& tracker_;
    TriggerPairCache cache_;
};

}  // namespace engine
