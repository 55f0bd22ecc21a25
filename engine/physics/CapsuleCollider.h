#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's centre: `height` is the full length including both caps, along
// the local axis `direction` (0 x, 1 y, 2 z). A height below twice the radius gives a ball.
class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const override;

private:
    struct Scaled {
        float radius;
        float halfSegment;  // half the length of the straight part
    };
    Scaled ScaledSize(const glm::vec3& scale) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
