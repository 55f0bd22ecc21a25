#include "game/fight/Enemy.h"

// The stored strength and the rest of the creation step arrive with the fight enemy work.
void Enemy::Awake() {
    if (!instance) instance = this;
}
