#include "game/run/Walking_Player.h"

// Stub bodies while the runner's behaviour is written; the API above is what callers use.
void Walking_Player::Start() {}
void Walking_Player::Update() {}
void Walking_Player::OnTriggerEnter(engine::Collider& /*other*/) {}
void Walking_Player::PlayGame() {}
void Walking_Player::StartMovement() {}
void Walking_Player::StopMovement() {}
void Walking_Player::JumpMethod(engine::Animator* /*padAnim*/) {}
void Walking_Player::SmallJumpMethod(float /*upForce*/, float /*delay*/) {}
engine::Routine Walking_Player::SmallJump(float /*upForce*/, float /*delay*/) { co_return; }
void Walking_Player::PoleMethod(float /*maxSpeed*/) {}
void Walking_Player::ExitPole() {}
void Walking_Player::FanMove(bool /*isRight*/, float /*power*/) {}
void Walking_Player::FlyAttack() {}
void Walking_Player::CharEffect(int /*no*/) {}
void Walking_Player::RunningEnd() {}
void Walking_Player::FinishLine() {}
float Walking_Player::ClampAngle(float angle, float /*min*/, float /*max*/) { return angle; }
void Walking_Player::BendIncreament(float /*value*/) {}
void Walking_Player::BendDecreament(float /*value*/) {}
void Walking_Player::BendJumpDecreament(float /*value*/, bool /*high*/) {}
void Walking_Player::BendThreadMillDecreament(float /*reduceVal*/) {}
void Walking_Player::ShopButtShake(float /*value*/) {}
void Walking_Player::FlyButtShake() {}
void Walking_Player::SetRampValue() {}
void Walking_Player::CollectBlend() {}
float Walking_Player::bodyValue() const { return slider ? slider->value() : 0.0f; }
engine::Routine Walking_Player::StartRunSequence() { co_return; }
engine::Routine Walking_Player::BigJump(engine::Ref<engine::Animator> /*padAnim*/) { co_return; }
engine::Routine Walking_Player::Descent(float /*delay*/) { co_return; }
engine::Routine Walking_Player::BlockSequence() { co_return; }
void Walking_Player::HandlePress() {}
void Walking_Player::Move() {}
void Walking_Player::Steer() {}
void Walking_Player::CheckLanding() {}
void Walking_Player::Land(const engine::GameObject& /*ground*/) {}
void Walking_Player::BurstWall(engine::GameObject& /*wall*/) {}
void Walking_Player::SetupBody() {}
void Walking_Player::SetWalking(bool /*walking*/) {}
void Walking_Player::Trigger(const char* /*name*/) {}
void Walking_Player::SetFollow(bool /*on*/) {}
void Walking_Player::SetFollowerEnabled(bool /*on*/) {}
void Walking_Player::SetFollowSpeed(float /*speed*/) {}
float Walking_Player::StoredHealth() const { return 0.0f; }
