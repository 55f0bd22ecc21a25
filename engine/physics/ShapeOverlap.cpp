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

// Squared distance from the segment centre + t * axis, t in [-halfLength, halfLength], to the box
// [-half, half] (all in the box's frame). Along the segment it is a sum of per-axis quadratics
// that switch on and off where the segment crosses a face plane, so between those crossings it
// is one quadratic: its least value on each stretch is found exactly.
btScalar SegmentBoxDistance2(const btVector3& centre, const btVector3& axis, btScalar halfLength,
                             const btVector3& half) {
    // The segment's ends and its face crossings, kept in order as they come (at most eight).
    btScalar cuts[8] = {-halfLength, halfLength};
    int count = 2;
    for (int i = 0; i < 3; ++i) {
        if (axis[i] == btScalar(0)) continue;
        for (const btScalar face : {-half[i], half[i]}) {
            const btScalar t = (face - centre[i]) / axis[i];
            if (!(t > -halfLength && t < halfLength)) continue;
            int at = count++;
            for (; cuts[at - 1] > t; --at) cuts[at] = cuts[at - 1];
            cuts[at] = t;
        }
    }
    btScalar best = BT_LARGE_FLOAT;
    for (int k = 0; k + 1 < count; ++k) {
        const btScalar from = cuts[k], to = cuts[k + 1];
        const btScalar middle = (from + to) * btScalar(0.5);
        // On this stretch each axis is inside its slab or beyond one fixed face.
        btScalar a2 = 0, ab = 0;
        btScalar offsets[3];
        bool beyond[3];
        for (int i = 0; i < 3; ++i) {
            const btScalar p = centre[i] + middle * axis[i];
            beyond[i] = p > half[i] || p < -half[i];
            offsets[i] = centre[i] - (p > 0 ? half[i] : -half[i]);
            if (!beyond[i]) continue;
            a2 += axis[i] * axis[i];
            ab += axis[i] * offsets[i];
        }
        const btScalar t = a2 > 0 ? btClamped(-ab / a2, from, to) : middle;
        btScalar d2 = 0;
        for (int i = 0; i < 3; ++i) {
            if (!beyond[i]) continue;
            const btScalar d = offsets[i] + t * axis[i];
            d2 += d * d;
        }
        best = std::min(best, d2);
        if (best == btScalar(0)) break;
    }
    return best;
}

// A capsule's core is a segment along its up axis: the segment against the box core.
bool CapsuleBox(const btCapsuleShape& capsule, const btTransform& tc, const btBoxShape& box, const btTransform& tb) {
    const btTransform local = tb.inverseTimes(tc);
    const btVector3 axis = local.getBasis().getColumn(capsule.getUpAxis());
    const btScalar reach = capsule.getMargin() + box.getMargin();
    return SegmentBoxDistance2(local.getOrigin(), axis, capsule.getHalfHeight(), box.getHalfExtentsWithoutMargin()) <=
           reach * reach;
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
        if (typeB == SPHERE_SHAPE_PROXYTYPE)
            return SphereSphere(sphere, *ta, static_cast<const btSphereShape&>(*b), *tb);
        if (typeB == BOX_SHAPE_PROXYTYPE) return SphereBox(sphere, *ta, static_cast<const btBoxShape&>(*b), *tb);
        if (typeB == CAPSULE_SHAPE_PROXYTYPE)
            return SphereCapsule(sphere, *ta, static_cast<const btCapsuleShape&>(*b), *tb);
    }
    if (typeA == CAPSULE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
        return CapsuleBox(static_cast<const btCapsuleShape&>(*a), *ta, static_cast<const btBoxShape&>(*b), *tb);
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == CAPSULE_SHAPE_PROXYTYPE)
        return CapsuleBox(static_cast<const btCapsuleShape&>(*b), *tb, static_cast<const btBoxShape&>(*a), *ta);
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE && ta->getBasis() == tb->getBasis())
        return AlignedBoxes(static_cast<const btBoxShape&>(*a), *ta, static_cast<const btBoxShape&>(*b), *tb);
    return GjkOverlap(s0, t0, s1, t1);
}

}  // namespace engine
