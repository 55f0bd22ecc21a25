// The runner's jumps, landings, poles and fans.
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/run/BigJumpRules.h"
#include "game/run/UIEffects.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelInterface.h"

namespace {

// Carries the runner through big jumps, small bounces, poles and fans. BigJump and PoleMethod set
// isJump, which has Update call CheckLanding until Land clears it; SmallJump instead ends after
// its own waits. BigJump derives its force from the health display, and when the jump costs body,
// BendJumpDecreament starts Descent. Descent sets jumpDown, which makes CheckLanding pull the
// runner down, while leftGround decides whether a ground contact counts as a landing.
constexpr float kLandingRay = 0.1f;
constexpr float kLandingStopDelay = 0.5f;
constexpr float kSmallJumpLiftDelay = 0.3f;
constexpr float kPoleReturnSeconds = 0.5f;

}  // namespace

void Walking_Player::JumpMethod(engine::Animator* padAnim) {
    engine::Log::Info("Jumping");
    StartRoutine(BigJump(engine::Ref<engine::Animator>(padAnim)));
}

engine::Routine Walking_Player::BigJump(engine::Ref<engine::Animator> padAnim) {
    stopmovementcontrol = true;
    StartMovement();
    Trigger("jump");
    // Cleared so the later impulse starts from rest and its height does not depend on earlier
    // motion.
    if (rb) rb->SetVelocity(glm::vec3(0.0f));
    SetFollow(false);
    engine::Time::SetTimeScale(BigJumpRules::timeScale);
    isJump = true;
    // The pad is under the runner's feet until the impulse lifts it; only a ground met after
    // leaving the pad ends the jump.
    leftGround = false;
    SetFollow(true);
    if (rb) rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);

    // Read before BendJumpDecreament starts to tween the same slider, so force and cost come from
    // one value.
    const float display = UI && UI->healthShowSlider ? UI->healthShowSlider->value() : 0.0f;
    JumpForce = display * BigJumpRules::forcePerDisplay;
    // Too weak a jump is raised to the minimum force at the short cost; too strong a one is cut to
    // the maximum at the long cost and flies at the long follow speed. A force between the limits
    // is used as derived, costs nothing and starts no Descent here, so Land restores the time
    // scale.
    if (JumpForce < BigJumpRules::minForce) {
        JumpForce = BigJumpRules::minForce;
        BendJumpDecreament(display - BigJumpRules::shortJumpCost, false);
    }
    SetFollowSpeed(BigJumpRules::followSpeed);
    if (JumpForce > BigJumpRules::maxForce) {
        JumpForce = BigJumpRules::maxForce;
        SetFollowSpeed(BigJumpRules::longFollowSpeed);
        BendJumpDecreament(display - BigJumpRules::longJumpCost, true);
    }
    // Must come before the impulse, which a kinematic body would ignore.
    if (rb) rb->SetIsKinematic(false);
    if (padAnim) padAnim->SetEnabled(true);

    co_await engine::Wait(BigJumpRules::liftDelay);
    if (rb) rb->AddForce({0.0f, JumpForce, 0.0f}, engine::ForceMode::Impulse);
    if (FlameThrow) FlameThrow->SetActive(true);
}

engine::Routine Walking_Player::Descent(float delay) {
    co_await engine::Wait(delay);
    jumpDown = true;
    Trigger("fly");
    if (FlameThrow) FlameThrow->SetActive(false);
    if (UI && UI->uiFx) UI->uiFx->LongJump();
    // Slow motion covers the rise; the fall runs at normal speed.
    engine::Time::SetTimeScale(1.0f);
}

void Walking_Player::CheckLanding() {
    engine::RaycastHit hit;
    const bool hitSomething =
        engine::Physics::Raycast(transform().position(), {0.0f, -1.0f, 0.0f}, kLandingRay, &hit) && hit.collider;
    // Nothing within 0.1 below the runner means airborne. The pull is a velocity change,
    // independent of mass, and is added again on each airborne frame once the descent has begun.
    if (!hitSomething) {
        leftGround = true;
        if (jumpDown && rb)
            rb->AddForce({0.0f, BigJumpRules::descentPullPerFrame, 0.0f}, engine::ForceMode::VelocityChange);
        return;
    }
    // Pickups float over the track: touching one in the air is no landing.
    if (hit.collider->gameObject().tag == "obs") return;
    if (leftGround) Land(hit.collider->gameObject());
}

void Walking_Player::Land(const engine::GameObject& ground) {
    isJump = false;
    Trigger("walk");
    if (FlameThrow) FlameThrow->SetActive(false);
    jumpDown = false;
    SetFollowSpeed(walkSpeed);
    if (extraCam) extraCam->SetActive(false);
    stopmovementcontrol = false;
    // The runner walks on for half a second before stopping. StopMovement then clears startedMove,
    // so Move starts the walk again if the finger is down.
    Invoke(&Walking_Player::StopMovement, kLandingStopDelay);
    engine::Time::SetTimeScale(1.0f);
    engine::Log::Info("touchedGround Is : " + ground.name);
}

void Walking_Player::SmallJumpMethod(float upForce, float delay) { StartRoutine(SmallJump(upForce, delay)); }

engine::Routine Walking_Player::SmallJump(float upForce, float delay) {
    stopmovementcontrol = true;
    startedMove = false;
    StartMovement();
    Trigger("smalljump");
    // Blocks steering during the bounce. isJump stays untouched, so no landing check runs and
    // `delay` alone decides when control returns.
    stopPlayer = true;
    co_await engine::Wait(kSmallJumpLiftDelay);
    if (rb) {
        // Falling speed is removed just before the impulse, so the same upForce lifts equally from
        // any approach.
        rb->SetVelocity(glm::vec3(0.0f));
        rb->AddForce({0.0f, upForce, 0.0f}, engine::ForceMode::Impulse);
    }
    co_await engine::Wait(delay);
    Trigger("walk");
    stopmovementcontrol = false;
    StopMovement();
    stopPlayer = false;
}

// stopPlayer is left alone, so a held finger still steers and tilts the model while isPole is set.
// isJump keeps the landing check running.
void Walking_Player::PoleMethod(float maxSpeed) {
    isPole = true;
    stopmovementcontrol = true;
    startedMove = false;
    StartMovement();
    isJump = true;
    // A pole is grabbed from the ground: its first ground contact hands control back.
    leftGround = true;
    Trigger("pole");
    SetFollowSpeed(maxSpeed);
}

void Walking_Player::ExitPole() {
    if (!isPole) return;
    startedMove = false;
    Trigger("polexit");
    isPole = false;
    // The quaternion takes w first, so this is the identity: the model's steering tilt eases back
    // to upright over half a second.
    if (gameObject().childCount() > 0)
        engine::Tweens::LocalRotation(gameObject().child(0)->transform, glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      kPoleReturnSeconds);
}

void Walking_Player::FanMove(bool isRight, float power) {
    if (!rb) return;
    // The push goes along world x whatever way the runner faces, the same axis that Steer limits.
    const glm::vec3 side = isRight ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(-1.0f, 0.0f, 0.0f);
    rb->AddForce(side * power, engine::ForceMode::Impulse);
}
