/*
 * Switches a list of bodies between held and loose through one helper that changes a body and its
 * collider together. Throw frees a body before pushing it, since a kinematic body does not answer
 * to forces; empty references are skipped.
 */
#include "game/fight/FighterRagdoll.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"

namespace FighterRagdoll {
namespace {

constexpr float kPushForward = 5.0f;
constexpr float kPushUp = 10.0f;

void SetLoose(engine::Rigidbody& body, bool loose) {
    body.SetIsKinematic(!loose);
    if (auto* collider = body.gameObject().GetComponent<engine::Collider>()) collider->SetIsTrigger(!loose);
}

}  // namespace

void Hold(const Bodies& bodies) {
    for (const auto& ref : bodies)
        if (engine::Rigidbody* body = ref.get()) SetLoose(*body, false);
}

void Throw(const Bodies& bodies, const engine::Transform& fighter) {
    // Both pushes are taken once from the fighter, not from each bone, so the whole body flies one
    // way.
    const glm::vec3 forward = fighter.forward() * kPushForward;
    const glm::vec3 up = fighter.up() * kPushUp;
    for (const auto& ref : bodies) {
        engine::Rigidbody* body = ref.get();
        if (!body) continue;
        SetLoose(*body, true);
        body->AddForce(forward, engine::ForceMode::Impulse);
        body->AddForce(up, engine::ForceMode::Impulse);
    }
}

}  // namespace FighterRagdoll
