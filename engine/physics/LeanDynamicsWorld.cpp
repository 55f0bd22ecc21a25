#include "engine/physics/LeanDynamicsWorld.h"

namespace engine {

namespace {
// A kinematic body that has not moved since its last save and is not turned would get exactly
// zero velocities again (a turned one may get rounding noise, so it is saved as before).
bool AtRest(const btRigidBody& body) {
    const btTransform& now = body.getWorldTransform();
    const btTransform& saved = body.getInterpolationWorldTransform();
    const btVector3 zero(0, 0, 0);
    return now.getOrigin() == saved.getOrigin() && now.getBasis() == btMatrix3x3::getIdentity() &&
           saved.getBasis() == btMatrix3x3::getIdentity() &&
           body.getLinearVelocity() == zero && body.getAngularVelocity() == zero &&
           body.getInterpolationLinearVelocity() == zero && body.getInterpolationAngularVelocity() == zero;
}
}  // namespace

void LeanDynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isKinematicObject()) updateSingleAabb(body);
    }
}

void LeanDynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isKinematicObject() && !AtRest(*body)) body->saveKinematicState(timeStep);
    }
}

void LeanDynamicsWorld::DetectOverlaps(btScalar timeStep) {
    saveKinematicState(timeStep);
    btDispatcherInfo& info = getDispatchInfo();
    info.m_timeStep = timeStep;
    info.m_stepCount = 0;
    info.m_debugDraw = getDebugDrawer();
    performDiscreteCollisionDetection();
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
