/*
 * Derives both the Bullet shape and the inside test from a capsule's radius, height and axis. Both
 * go through ScaledSize, so they agree on the size for a given scale. An accepted setter value
 * ends in ShapeChanged; a refused one changes nothing.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
constexpr float kSmallestRadius = 1e-4f;

bool ValidLength(float v) { return std::isfinite(v) && v >= 0.0f; }
}  // namespace

void CapsuleCollider::SetRadius(float radius) {
    if (!ValidLength(radius)) {
        Log::Error("CapsuleCollider on '" + gameObject().name +
                   "': radius must be finite and not negative; kept the old one");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!ValidLength(height)) {
        Log::Error("CapsuleCollider on '" + gameObject().name +
                   "': height must be finite and not negative; kept the old one");
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("CapsuleCollider on '" + gameObject().name + "': direction must be 0 (x), 1 (y) or 2 (z); got " +
                   std::to_string(axis));
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

CapsuleCollider::Scaled CapsuleCollider::ScaledSize(const glm::vec3& scale) const {
    const int a = direction_;
    const float along = scale[a];
    // The two axes across the capsule; the larger scale wins because a capsule's cross-section
    // must stay round. For direction 2 these are 0 and 1.
    const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
    const float r = std::max(radius_ * across, kSmallestRadius);
    // Height 2 and radius 0.5 leave a half segment of 0.5; height 0.6 would give -0.2, so it
    // becomes 0 and a ball remains.
    return {r, std::max(0.0f, height_ * along * 0.5f - r)};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const Scaled s = ScaledSize(scale);
    // Bullet takes the distance between the cap centres, without the caps.
    const float segment = 2.0f * s.halfSegment;
    switch (direction_) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(s.radius, segment);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(s.radius, segment);
        default:
            return std::make_unique<btCapsuleShape>(s.radius, segment);
    }
}

bool CapsuleCollider::ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const {
    const Scaled s = ScaledSize(scale);
    glm::vec3 nearest(0.0f);
    // Nearest point of the middle segment; within one radius of it is inside.
    nearest[direction_] = std::clamp(local[direction_], -s.halfSegment, s.halfSegment);
    const glm::vec3 d = local - nearest;
    return glm::dot(d, d) <= s.radius * s.radius;
}

}  // namespace engine
