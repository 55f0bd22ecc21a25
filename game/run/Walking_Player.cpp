#include "game/run/Walking_Player.h"

// Filled by the runner controller work.
void Walking_Player::PlayGame() {}

// Filled by the body-size work.
void Walking_Player::ShopButtShake(float /*value*/) {}
