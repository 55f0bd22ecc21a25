/*
 * Holds the enemy's bodies kinematic from Start until Dead releases them with an upward and a
 * spinning impulse, then reports the win after winDelay. Hit comes earlier: it shows the effect,
 * starts the fall animation and passes the flight on to the TrajectoryScript.
 */
#include "game/run/flyenemy.h"

#include "game/run/TrajectoryScript.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

void flyenemy::Start() {
    rbs.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        rbs.emplace_back(body);
    IsKinematic(true);
}

void flyenemy::IsKinematic(bool Istrue) {
    const glm::vec3 spinAxis = transform().forward();
    for (const auto& ref : rbs) {
        engine::Rigidbody* body = ref.get();
        if (!body) continue;
        if (Istrue) {
            body->SetIsKinematic(true);
            continue;
        }
        // Must come before the impulses, because a kinematic body does not respond to forces.
        body->SetIsKinematic(false);
        body->AddForce(glm::vec3(0.0f, burstUpImpulse, 0.0f), engine::ForceMode::Impulse);
        body->AddTorque(spinAxis * burstSpinImpulse, engine::ForceMode::Impulse);
    }
}

void flyenemy::Hit() {
    if (hitEffect) hitEffect->SetActive(true);
    if (anim) anim->SetTrigger("fall");
    if (rotateAnim) rotateAnim->SetEnabled(true);
    if (tS) tS->FlyHit();
}

void flyenemy::Dead() {
    // Both animators stop first so that they do not drive the pose while physics moves the pieces.
    if (anim) anim->SetEnabled(false);
    if (rotateAnim) rotateAnim->SetEnabled(false);
    IsKinematic(false);
    Invoke(&flyenemy::CallWin, winDelay);
}

void flyenemy::CallWin() {
    if (LevelInterface* ui = level::Interface()) ui->win();
}
