#include "engine/physics/LeanDynamicsWorld.h"

namespace engine {

void LeanDynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) updateSingleAabb(m_nonStaticRigidBodies[i]);
}

void LeanDynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isKinematicObject()) body->saveKinematicState(timeStep);
    }
}

void LeanDynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
    // The solver also integrates the velocities of every body it is given, so all moving bodies
    // go in, with or without contacts.
    solverBodies_.resize(0);
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) solverBodies_.push_back(m_nonStaticRigidBodies[i]);
    solverManifolds_.resize(0);
    btDispatcher* dispatcher = getDispatcher();
    const int manifoldCount = dispatcher->getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(i);
        if (manifold->getNumContacts() > 0 && dispatcher->needsResponse(manifold->getBody0(), manifold->getBody1()))
            solverManifolds_.push_back(manifold);
    }
    const int bodyCount = solverBodies_.size();
    const int contactCount = solverManifolds_.size();
    const int jointCount = m_constraints.size();
    m_constraintSolver->prepareSolve(bodyCount, contactCount);
    if (bodyCount > 0)
        m_constraintSolver->solveGroup(&solverBodies_[0], bodyCount, contactCount ? &solverManifolds_[0] : nullptr,
                                       contactCount, jointCount ? &m_constraints[0] : nullptr, jointCount, solverInfo,
                                       m_debugDrawer, dispatcher);
    m_constraintSolver->allSolved(solverInfo, m_debugDrawer);
}

}  // namespace engine
