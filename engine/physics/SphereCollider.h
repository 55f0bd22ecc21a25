#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A ball around the collider's centre. Under a non-uniform scale the largest axis sets the radius.
class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const override;

private:
    float ScaledRadius(const glm::vec3& scale) const;

    float radius_ = 0.5f;
};

}  // namespace engine
