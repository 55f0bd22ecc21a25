#pragma once
#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;

// Keeps the nearest collider a ray meets. Triggers are skipped unless asked for, and so is any
// collider the ray starts inside (a ray cast down from a body's own centre must not hit the body).
class ColliderRayCallback : public btCollisionWorld::RayResultCallback {
public:
    ColliderRayCallback(const btVector3& from, const btVector3& to, bool hitTriggers);

    bool needsCollision(btBroadphaseProxy* proxy) const override;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    Collider* collider() const { return collider_; }
    const btVector3& point() const { return point_; }
    const btVector3& normal() const { return normal_; }

private:
    btVector3 from_;
    btVector3 to_;
    bool hitTriggers_;
    Collider* collider_ = nullptr;
    btVector3 point_{0, 0, 0};
    btVector3 normal_{0, 0, 0};
};

}  // namespace engine
