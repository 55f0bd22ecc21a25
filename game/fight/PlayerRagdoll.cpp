// The fighter's ragdoll: held still while the fight runs, thrown when the enemy wins.
#include "engine/physics/Collider.h"
#include "engine/physics/ForceMode.h"
#include "game/fight/Player.h"

namespace {
constexpr float kPushForward = 5.0f;
constexpr float kPushUp = 10.0f;

void SetBodyLoose(engine::Rigidbody& body, bool loose) {
    body.SetIsKinematic(!loose);
    if (auto* collider = body.gameObject().GetComponent<engine::Collider>()) collider->SetIsTrigger(!loose);
}
}  // namespace

void Player::DeactiveRagdoll() {
    for (auto& bodyRef : rigidbodies)
        if (engine::Rigidbody* body = bodyRef.get()) SetBodyLoose(*body, false);
}

void Player::ActiveRagdoll() {
    if (anim) anim->SetEnabled(false);
    const glm::vec3 forward = transform().forward();
    const glm::vec3 up = transform().up();
    for (auto& bodyRef : rigidbodies) {
        engine::Rigidbody* body = bodyRef.get();
        if (!body) continue;
        SetBodyLoose(*body, true);
        body->AddForce(forward * kPushForward, engine::ForceMode::Impulse);
        body->AddForce(up * kPushUp, engine::ForceMode::Impulse);
    }
}
