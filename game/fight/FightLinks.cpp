/*
 * Reads the singletons afresh at each call and keeps no copy.
 */
#include "game/fight/FightLinks.h"

#include "game/fight/Enemy.h"
#include "game/fight/Player.h"

namespace level {

Player* Fighter() { return Player::instance.get(); }
Enemy* Opponent() { return Enemy::instance.get(); }

}  // namespace level
