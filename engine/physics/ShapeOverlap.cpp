#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool GjkOverlap(const btConvexShape& s0, const btTransform& t0, const btConvexShape& s1, const btTransform& t1) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = t1.getOrigin() - t0.getOrigin();
    if (!btGjkEpaSolver2::Distance(&s0, t0, &s1, t1, guess, result)) return true;  // cores intersect
    return result.distance <= s0.getMargin() + s1.getMargin();
}

// A point against a box core: the distance from the point, in the box's frame, to the core.
btScalar PointBoxDistance(const btVector3& local, const btVector3& halfCore) {
    const btVector3 outside(std::max(btFabs(local.x()) - halfCore.x(), btScalar(0)),
                            std::max(btFabs(local.y()) - halfCore.y(), btScalar(0)),
                            std::max(btFabs(local.z()) - halfCore.z(), btScalar(0)));
    return outside.length();
}

bool SphereSphere(const btSphereShape& a, const btTransform& ta, const btSphereShape& b, const btTransform& tb) {
    return (tb.getOrigin() - ta.getOrigin()).length() <= a.getMargin() + b.getMargin();
}

bool SphereBox(const btSphereShape& sphere, const btTransform& ts, const btBoxShape& box, const btTransform& tb) {
    const btVector3 local = tb.invXform(ts.getOrigin());
    return PointBoxDistance(local, box.getHalfExtentsWithoutMargin()) <= sphere.getMargin() + box.getMargin();
}

bool SphereCapsule(const btSphereShape& sphere, const btTransform& ts, const btCapsuleShape& capsule,
                   const btTransform& tc) {
    const btVector3 local = tc.invXform(ts.getOrigin());
    const int up = capsule.getUpAxis();
    btVector3 nearest(0, 0, 0);
    nearest[up] = btClamped(local[up], -capsule.getHalfHeight(), capsule.getHalfHeight());
    return (local - nearest).length() <= sphere.getMargin() + capsule.getMargin();
}

// Two boxes turned exactly alike: their cores are boxes with parallel faces in either's frame.
bool AlignedBoxes(const btBoxShape& a, const btTransform& ta, const btBoxShape& b, const btTransform& tb) {
    const btVector3 local = ta.getBasis().transpose() * (tb.getOrigin() - ta.getOrigin());
    const btVector3 reach = a.getHalfExtentsWithoutMargin() + b.getHalfExtentsWithoutMargin();
    return PointBoxDistance(local, reach) <= a.getMargin() + b.getMargin();
}

}  // namespace

bool ShapesOverlap(const btConvexShape& s0, const btTransform& t0, const btConvexShape& s1, const btTransform& t1) {
    const btConvexShape* a = &s0;
    const btConvexShape* b = &s1;
    const btTransform* ta = &t0;
    const btTransform* tb = &t1;
    // The sphere, when there is one, goes first.
    if (b->getShapeType() == SPHERE_SHAPE_PROXYTYPE && a->getShapeType() != SPHERE_SHAPE_PROXYTYPE) {
        std::swap(a, b);
        std::swap(ta, tb);
    }
    const int typeA = a->getShapeType(), typeB = b->getShapeType();
    if (typeA == SPHERE_SHAPE_PROXYTYPE) {
        const auto& sphere = static_cast<const btSphereShape&>(*a);
        if (typeB == SPHERE_SHAPE_PROXYTYPE) return SphereSphere(sphere, *ta, static_cast<const btSphereShape&>(*b), *tb);
        if (typeB == BOX_SHAPE_PROXYTYPE) return SphereBox(sphere, *ta, static_cast<const btBoxShape&>(*b), *tb);
        if (typeB == CAPSULE_SHAPE_PROXYTYPE) return SphereCapsule(sphere, *ta, static_cast<const btCapsuleShape&>(*b), *tb);
    }
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE && ta->getBasis() == tb->getBasis())
        return AlignedBoxes(static_cast<const btBoxShape&>(*a), *ta, static_cast<const btBoxShape&>(*b), *tb);
    return GjkOverlap(s0, t0, s1, t1);
}

}  // namespace engine
