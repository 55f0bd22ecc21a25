#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's discrete world with the per-step passes over every collision object replaced by
// passes over the moving bodies only, so static colliders and trigger volumes cost nothing per
// step. Bodies never sleep here (the engine disables deactivation), so islands are not needed:
// all moving bodies are solved as one group. Static objects and kinematic bodies keep their
// bounds until the engine moves them (it updates their bounds itself).
class LeanDynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
    // The step of a world where nothing is dynamic: kinematic velocities and the pair dispatch
    // (triggers) as a full step would do them, without gravity, solver or integration.
    void DetectOverlaps(btScalar timeStep);
    // Bullet's kinematic save for a body whose old and new poses are both unturned (identity
    // bases), with its arithmetic kept: the linear velocity is the move over the step taken the
    // same way, and the turn between two identity bases is exactly zero, so the result is the
    // same bit for bit without the axis-angle extraction. The step must not be zero.
    static void SaveUnturnedKinematicState(btRigidBody& body, btScalar timeStep);

protected:
    void saveKinematicState(btScalar timeStep) override;
    void calculateSimulationIslands() override {}
    void solveConstraints(btContactSolverInfo& solverInfo) override;

private:
    btAlignedObjectArray<btCollisionObject*> solverBodies_;
    btAlignedObjectArray<btPersistentManifold*> solverManifolds_;
};

}  // namespace engine
