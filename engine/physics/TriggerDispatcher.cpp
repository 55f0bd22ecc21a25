#include "engine/physics/TriggerDispatcher.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BodyShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

namespace {

// Bullet's convex shapes are a core grown by their margin, so two of them overlap exactly when
// their cores come closer than the two margins. GJK on the cores answers that without EPA.
bool ConvexOverlap(const btConvexShape& s0, const btTransform& t0, const btConvexShape& s1, const btTransform& t1) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = t1.getOrigin() - t0.getOrigin();
    if (!btGjkEpaSolver2::Distance(&s0, t0, &s1, t1, guess, result)) return true;  // cores intersect
    return result.distance <= s0.getMargin() + s1.getMargin();
}

// Calls `visit(collider, shape, worldTransform)` for each convex part of a collision object.
template <typename Visit>
void ForEachPart(const btCollisionObject& object, const PhysicsTag& tag, Visit&& visit) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            Collider* collider = tag.shape ? tag.shape->ColliderAt(i) : nullptr;
            if (collider && child->isConvex())
                visit(*collider, static_cast<const btConvexShape&>(*child),
                      object.getWorldTransform() * compound->getChildTransform(i));
        }
        return;
    }
    if (!shape->isConvex()) return;  // a body without colliders
    Collider* collider = tag.collider ? tag.collider : (tag.shape ? tag.shape->ColliderAt(-1) : nullptr);
    if (collider) visit(*collider, static_cast<const btConvexShape&>(*shape), object.getWorldTransform());
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration, TriggerTracker& tracker)
    : btCollisionDispatcher(configuration), tracker_(tracker) {
    setNearCallback(&TriggerDispatcher::NearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const PhysicsTag* ta = TagOf(a->getUserPointer());
    const PhysicsTag* tb = TagOf(b->getUserPointer());
    if (ta && tb && (ta->trigger || tb->trigger)) {
        static_cast<TriggerDispatcher&>(dispatcher).TestTriggerPair(*a, *ta, *b, *tb);
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
}

void TriggerDispatcher::TestTriggerPair(const btCollisionObject& a, const PhysicsTag& ta, const btCollisionObject& b,
                                        const PhysicsTag& tb) {
    ForEachPart(a, ta, [&](Collider& ca, const btConvexShape& sa, const btTransform& wa) {
        ForEachPart(b, tb, [&](Collider& cb, const btConvexShape& sb, const btTransform& wb) {
            if (ConvexOverlap(sa, wa, sb, wb)) tracker_.Touch(ca.handle(), cb.handle());
        });
    });
}

}  // namespace engine
