/*
 * Turns one stored radius and a scale into a Bullet sphere and a point test, both built on the
 * same scaled radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr float kSmallestRadius = 1e-4f;
}

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0.0f) {
        Log::Error("SphereCollider on '" + gameObject().name +
                   "': radius must be finite and not negative; kept the old one");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5.
    return radius_ * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    // SetRadius lets 0 through, so the Bullet shape alone is held at the smallest radius.
    return std::make_unique<btSphereShape>(std::max(ScaledRadius(scale), kSmallestRadius));
}

bool SphereCollider::ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const {
    const float r = ScaledRadius(scale);
    return glm::dot(local, local) <= r * r;
}

}  // namespace engine
