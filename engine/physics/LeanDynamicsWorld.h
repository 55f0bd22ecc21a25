#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's discrete world with the per-step passes over every collision object replaced by
// passes over the moving bodies only, so static colliders and trigger volumes cost nothing per
// step. Bodies never sleep here (the engine disables deactivation), so islands are not needed:
// all moving bodies are solved as one group. Static objects keep their bounds until the engine
// moves them (it updates their bounds itself).
class LeanDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override {}
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    btAlignedObjectArray<btCollisionObject*> solverBodies_;
    btAlignedObjectArray<btPersistentManifold*> solverManifolds_;
};

}  // namespace engine
