#pragma once

class Gamemanager;
class Walking_Player;
namespace engine {
class Collider;
}

// The run's links beside the level's shared ones (game/shell/LevelLinks.h): the level's manager
// and the runner. Each lookup is null when its piece is not in the level.
namespace level {

Gamemanager* Manager();
// The runner the interface linked at its start (not any runner object in the scene).
Walking_Player* Runner();
// The runner component on the touching object (or above it); null when there is none.
Walking_Player* RunnerOf(const engine::Collider& other);

}  // namespace level
