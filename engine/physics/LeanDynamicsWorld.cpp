#include "engine/physics/LeanDynamicsWorld.h"

namespace engine {

namespace {
// Both the pose now and the pose saved last step have identity bases.
bool Unturned(const btRigidBody& body) {
    return body.getWorldTransform().getBasis() == btMatrix3x3::getIdentity() &&
           body.getInterpolationWorldTransform().getBasis() == btMatrix3x3::getIdentity();
}

// A kinematic body that has not moved since its last save and is not turned would get exactly
// zero velocities again (a turned one may get rounding noise, so it is saved as before).
bool AtRest(const btRigidBody& body) {
    const btVector3 zero(0, 0, 0);
    return body.getWorldTransform().getOrigin() == body.getInterpolationWorldTransform().getOrigin() &&
           Unturned(body) && body.getLinearVelocity() == zero && body.getAngularVelocity() == zero &&
           body.getInterpolationLinearVelocity() == zero && body.getInterpolationAngularVelocity() == zero;
}
}  // namespace

void LeanDynamicsWorld::SaveUnturnedKinematicState(btRigidBody& body, btScalar timeStep) {
    const btVector3 velocity =
        (body.getWorldTransform().getOrigin() - body.getInterpolationWorldTransform().getOrigin()) / timeStep;
    const btVector3 still(0, 0, 0);
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(still);
    body.setInterpolationLinearVelocity(velocity);
    body.setInterpolationAngularVelocity(still);
    body.setInterpolationWorldTransform(body.getWorldTransform());
}

void LeanDynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isKinematicObject()) updateSingleAabb(body);
    }
}

void LeanDynamicsWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isKinematicObject() || AtRest(*body)) continue;
        // A sliding runner or platform: the common case, without Bullet's turn extraction.
        if (timeStep != btScalar(0) && !body->getMotionState() && Unturned(*body))
            SaveUnturnedKinematicState(*body, timeStep);
        else
            body->saveKinematicState(timeStep);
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
