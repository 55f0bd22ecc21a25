/*
 * Checks a box's edge lengths, turns them with the transform's scale into a Bullet box, and tests
 * local points against the same scaled box.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/BulletMath.h"

namespace engine {

namespace {
// Bullet rounds box edges by the margin; small boxes get a smaller one so they keep their size.
constexpr float kDefaultMargin = 0.04f;
constexpr float kSmallestHalfExtent = 1e-4f;
}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
    const bool valid = std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) && size.x >= 0.0f &&
                       size.y >= 0.0f && size.z >= 0.0f;
    if (!valid) {
        Log::Error("BoxCollider on '" + gameObject().name +
                   "': size must be finite and not negative; kept the old one");
        return;
    }
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    // A size of zero is accepted, so a flat axis is held at a half extent of 0.0001 here.
    const glm::vec3 half = glm::max(size_ * scale * 0.5f, glm::vec3(kSmallestHalfExtent));
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // A box 0.1 thick has half extent 0.05 and margin 0.0125; a unit cube keeps 0.04, as a quarter
    // of 0.5 is larger.
    box->setMargin(std::min(kDefaultMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return box;
}

bool BoxCollider::ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const {
    const glm::vec3 half = size_ * scale * 0.5f;
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

}  // namespace engine
