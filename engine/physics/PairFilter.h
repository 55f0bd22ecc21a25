#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// Decides which broadphase pairs reach the narrowphase: only pairs that can push (one side
// dynamic) or report (one side a trigger), and never two parts of the same body.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace engine
