#pragma once

class Enemy;
class Player;

// The fight's links beside the level's shared ones (game/shell/LevelLinks.h): the fighter and
// the enemy. Each lookup is null when its piece is not in the level.
namespace level {

Player* Fighter();
Enemy* Opponent();

}  // namespace level
