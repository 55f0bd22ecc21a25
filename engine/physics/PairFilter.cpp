/*
 * Tests the cheap group and mask bits in both directions first, then the tags on the two collision
 * objects; a pair with an untagged side is let through.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/PhysicsTag.h"

namespace engine {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
    if (!(proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask)) return false;
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const PhysicsTag* ta = TagOf(a->getUserPointer());
    const PhysicsTag* tb = TagOf(b->getUserPointer());
    if (!ta || !tb) return true;
    // Bodiless tags both hold null, so the null test keeps them from counting as one body.
    if (ta->body && ta->body == tb->body) return false;
    return ta->dynamic || tb->dynamic || ta->trigger || tb->trigger;
}

}  // namespace engine
