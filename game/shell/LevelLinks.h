#pragma once
#include <glm/vec3.hpp>

class AudioManager;
class LevelInterface;
namespace engine {
class Collider;
}

// The level's shared links, in one place: every component reaches the interface and the sound
// player through these, so none has to know which piece holds which link. Each lookup is null
// when its piece is not in the level. The run's links (manager, runner) are in
// game/run/RunLinks.h, the fight's (fighter, enemy) in game/fight/FightLinks.h, so each sits
// with the pieces it hands out.
namespace level {

LevelInterface* Interface();
AudioManager* Sound();

// Plays or pauses a named sound through the persistent sound player; skipped when there is none.
void PlaySound(const char* name);
// The same, panned by where `worldPoint` is on screen.
void PlaySoundAt(const char* name, const glm::vec3& worldPoint);
void PauseSound(const char* name);

// How the track's pieces recognise the runner: the object tagged "WalkingPlayer".
bool IsRunner(const engine::Collider& other);

}  // namespace level
