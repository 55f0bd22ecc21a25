/*
 * Gives level components null-tolerant access to the interface and the sound player. The links are
 * looked up on each call and never cached, so callers follow whichever instance is current, and
 * the sound helpers do nothing when there is no player.
 */
#include "game/shell/LevelLinks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelInterface.h"

namespace level {

LevelInterface* Interface() { return LevelInterface::Current(); }
AudioManager* Sound() { return AudioManager::instance.get(); }

void PlaySound(const char* name) {
    if (AudioManager* audio = Sound()) audio->Play(name);
}

void PlaySoundAt(const char* name, const glm::vec3& worldPoint) {
    if (AudioManager* audio = Sound()) audio->PlayAt(name, worldPoint);
}

void PauseSound(const char* name) {
    if (AudioManager* audio = Sound()) audio->Pause(name);
}

bool IsRunner(const engine::Collider& other) { return other.gameObject().tag == "WalkingPlayer"; }

}  // namespace level
