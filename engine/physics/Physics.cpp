/*
 * Forwards static calls to the physics world of the current engine, so game code needs no
 * reference to that world. A ray cast with no engine running logs an error and reports a miss.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
                      bool hitTriggers) {
    if (!Engine::TryCurrent()) {
        Log::Error("Physics::Raycast: no engine is running");
        return false;
    }
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, hit, hitTriggers);
}

glm::vec3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }

void Physics::SetGravity(const glm::vec3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }

}  // namespace engine
