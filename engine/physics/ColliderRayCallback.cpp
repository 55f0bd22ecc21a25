/*
 * Filters the objects Bullet offers to a ray and keeps the nearest accepted hit. needsCollision
 * sorts out objects by their PhysicsTag before the exact test; addSingleResult then maps a hit to
 * its collider and shortens the ray through m_closestHitFraction. Collider, point and normal have
 * meaning only after a hit.
 */
#include "engine/physics/ColliderRayCallback.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/BodyShape.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/PhysicsTag.h"

namespace engine {

ColliderRayCallback::ColliderRayCallback(const btVector3& from, const btVector3& to, bool hitTriggers)
    : from_(from), to_(to), hitTriggers_(hitTriggers) {
    m_collisionFilterGroup = CollisionGroup::All;
    m_collisionFilterMask = CollisionGroup::All;
    // The default sub-simplex cast loses millimetres on large boxes and misses starts close to a
    // surface; the GJK cast is exact enough for a 0.1 m landing ray.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
}

bool ColliderRayCallback::needsCollision(btBroadphaseProxy* proxy) const {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const PhysicsTag* tag = TagOf(object->getUserPointer());
    return tag && (hitTriggers_ || !tag->trigger);
}

btScalar ColliderRayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    const btCollisionObject* object = result.m_collisionObject;
    const PhysicsTag* tag = TagOf(object->getUserPointer());
    // For a compound shape Bullet puts the child's index in m_triangleIndex; without shape info -1
    // goes to ColliderAt.
    const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* hitCollider = tag->collider ? tag->collider : (tag->shape ? tag->shape->ColliderAt(child) : nullptr);
    // A refused hit leaves the closest fraction as it was, so a collider behind this one can still
    // be found.
    if (!hitCollider || hitCollider->ContainsPoint(ToGlm(from_))) return m_closestHitFraction;
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = object;
    collider_ = hitCollider;
    // The flag tells which frame the normal is in; a local one is turned by the object's basis.
    normal_ =
        normalInWorldSpace ? result.m_hitNormalLocal : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    point_.setInterpolate3(from_, to_, result.m_hitFraction);
    return result.m_hitFraction;
}

}  // namespace engine
