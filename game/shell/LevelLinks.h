#pragma once

class AudioManager;
class Enemy;
class Gamemanager;
class InGameUI;
class Player;
class Walking_Player;
namespace engine {
class Collider;
}

// The level's shared links, in one place: every component reaches the interface, the level's
// manager, the runner, the fighter, the enemy and the sound player through these, so none has
// to know which piece holds which link. Each lookup is null when its piece is not in the level.
namespace level {

InGameUI* Interface();
Gamemanager* Manager();
// The runner the interface linked at its start (not any runner object in the scene).
Walking_Player* Runner();
Player* Fighter();
Enemy* Opponent();
AudioManager* Sound();

// Plays or pauses a named sound through the persistent sound player; skipped when there is none.
void PlaySound(const char* name);
void PauseSound(const char* name);

// How the track's pieces recognise the runner: the object tagged "WalkingPlayer".
bool IsRunner(const engine::Collider& other);
// The runner component on the touching object (or above it); null when there is none.
Walking_Player* RunnerOf(const engine::Collider& other);

}  // namespace level
