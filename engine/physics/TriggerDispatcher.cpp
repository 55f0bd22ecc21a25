/*
 * Sorts broadphase pairs during the step: those with a trigger get a plain overlap test, the
 * others go on to Bullet's own contact handling. For a trigger pair, the cache is asked first when
 * both sides qualify; otherwise the convex parts of one side are tested against those of the
 * other. Touching colliders are reported to the tracker on cached and tested paths alike, and a
 * fresh answer for a qualifying pair is stored for later steps.
 */
#include "engine/physics/TriggerDispatcher.h"

#include "engine/physics/BodyShape.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTag.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/TriggerTracker.h"

namespace engine {

namespace {

// Only objects of one shape that Bullet does not move keep a decision: dynamic bodies move every
// step, and compound bodies' parts can move without their body.
bool Cacheable(const btCollisionObject& object, const PhysicsTag& tag) {
    return !tag.dynamic && !object.getCollisionShape()->isCompound();
}

// Calls `visit(collider, shape, worldTransform)` for each convex part of a collision object.
template <typename Visit>
void ForEachPart(const btCollisionObject& object, const PhysicsTag& tag, Visit&& visit) {
    const btCollisionShape* shape = object.getCollisionShape();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            // The child index doubles as the index into the body's collider list, so the two must
            // stay in the same order.
            Collider* collider = tag.shape ? tag.shape->ColliderAt(i) : nullptr;
            if (collider && child->isConvex())
                visit(*collider, static_cast<const btConvexShape&>(*child),
                      object.getWorldTransform() * compound->getChildTransform(i));
        }
        return;
    }
    if (!shape->isConvex()) return;  // a body without colliders
    // An object with its own collider in the tag uses that one; otherwise the body's shape names
    // it, with -1 standing for the single, non-compound case.
    Collider* collider = tag.collider ? tag.collider : (tag.shape ? tag.shape->ColliderAt(-1) : nullptr);
    if (collider) visit(*collider, static_cast<const btConvexShape&>(*shape), object.getWorldTransform());
}

}  // namespace

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration, TriggerTracker& tracker)
    : btCollisionDispatcher(configuration), tracker_(tracker) {
    // Bullet takes a plain function pointer, hence the static callback. Installing it here, on
    // this object, is what makes the downcast in NearCallback valid.
    setNearCallback(&TriggerDispatcher::NearCallback);
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const PhysicsTag* ta = TagOf(a->getUserPointer());
    const PhysicsTag* tb = TagOf(b->getUserPointer());
    // Both tags are needed to test a trigger pair, so a pair with an untagged object takes
    // Bullet's default path.
    if (ta && tb && (ta->trigger || tb->trigger)) {
        static_cast<TriggerDispatcher&>(dispatcher).TestTriggerPair(pair, *a, *ta, *b, *tb);
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
}

void TriggerDispatcher::TestTriggerPair(btBroadphasePair& pair, const btCollisionObject& a, const PhysicsTag& ta,
                                        const btCollisionObject& b, const PhysicsTag& tb) {
    const bool cacheable = Cacheable(a, ta) && Cacheable(b, tb);
    if (cacheable) {
        if (const TriggerPairCache::Decision* known = cache_.Find(pair, ta.poseVersion, tb.poseVersion)) {
            // A touch must be repeated each step even when nothing moved: the tracker reports a
            // known pair that was not touched as ended.
            if (known->touching) tracker_.Touch(known->first, known->second);
            return;
        }
    }
    TriggerPairCache::Decision decision;
    ForEachPart(a, ta, [&](Collider& ca, const btConvexShape& sa, const btTransform& wa) {
        ForEachPart(b, tb, [&](Collider& cb, const btConvexShape& sb, const btTransform& wb) {
            if (!ShapesOverlap(sa, wa, sb, wb)) return;
            tracker_.Touch(ca.handle(), cb.handle());
            // One pair of handles is enough to store, since a cacheable side is not compound and
            // so yields at most one part.
            decision = {true, ca.handle(), cb.handle()};
        });
    });
    // A miss is stored too, with touching left false, so resting pairs that stay apart also skip
    // the test.
    if (cacheable) cache_.Store(pair, ta.poseVersion, tb.poseVersion, decision);
}

}  // namespace engine
