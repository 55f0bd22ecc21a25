#include "game/fight/Enemy.h"

void Enemy::Awake() {
    if (!instance) instance = this;
}
void Enemy::Start() {}
void Enemy::Update() {}
void Enemy::GetInstance() {}
void Enemy::GetValues() {}
void Enemy::AddEnemyHealth() {}
void Enemy::ActiveSelectedCharacter() {}
void Enemy::ChangeDress(const MaterialList&, int) {}
void Enemy::ActiveTurn() {}
void Enemy::IncreaseHealth() {}
void Enemy::IncreaseStrength() {}
engine::Routine Enemy::Health() { co_return; }
engine::Routine Enemy::Attack() { co_return; }
engine::Routine Enemy::HitReaction() { co_return; }
void Enemy::CheckValue() {}
engine::Routine Enemy::EndMethod() { co_return; }
void Enemy::ActiveRagdoll() {}
void Enemy::DeactiveRagdoll() {}
float Enemy::BlowFor(int, int, int) { return 0.0f; }
int Enemy::BonusHealthFor(int) { return 0; }
