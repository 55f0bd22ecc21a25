#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (full edge lengths, local axes) around the collider's centre.
class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    bool ContainsShapePoint(const glm::vec3& local, const glm::vec3& scale) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
