#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

// True when two convex Bullet shapes at these poses overlap, margins included: Bullet's convex
// shapes are a core grown by their margin, so they overlap exactly when their cores come closer
// than the two margins. Spheres, boxes and capsules against a sphere, and boxes turned alike,
// are answered in closed form; any other pair by GJK on the cores (no EPA).
bool ShapesOverlap(const btConvexShape& s0, const btTransform& t0, const btConvexShape& s1, const btTransform& t1);

}  // namespace engine
