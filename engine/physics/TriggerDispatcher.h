#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

class TriggerTracker;
struct PhysicsTag;

// Bullet's dispatcher, except that pairs with a trigger on either side skip the contact
// generation (a trigger needs a yes or no, not penetration depths) and are tested for overlap
// here, shape by shape for compound bodies. Overlaps go to the tracker as collider handles; no
// game code runs from inside the step.
class TriggerDispatcher : public btCollisionDispatcher {
public:
    TriggerDispatcher(btCollisionConfiguration* configuration, TriggerTracker& tracker);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    void TestTriggerPair(const btCollisionObject& a, const PhysicsTag& ta, const btCollisionObject& b,
                         const PhysicsTag& tb);

    TriggerTracker& tracker_;
};

}  // namespace engine
