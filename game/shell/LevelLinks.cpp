#include "game/shell/LevelLinks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/ui/InGameUI.h"

namespace level {

InGameUI* Interface() { return InGameUI::instance.get(); }
Gamemanager* Manager() { return Gamemanager::Instance.get(); }

Walking_Player* Runner() {
    InGameUI* ui = Interface();
    return ui ? ui->walkingPlayer.get() : nullptr;
}

Player* Fighter() { return Player::instance.get(); }
Enemy* Opponent() { return Enemy::instance.get(); }
AudioManager* Sound() { return AudioManager::instance.get(); }

void PlaySound(const char* name) {
    if (AudioManager* audio = Sound()) audio->Play(name);
}

void PauseSound(const char* name) {
    if (AudioManager* audio = Sound()) audio->Pause(name);
}

bool IsRunner(const engine::Collider& other) { return other.gameObject().tag == "WalkingPlayer"; }

Walking_Player* RunnerOf(const engine::Collider& other) {
    return other.gameObject().GetComponentInParent<Walking_Player>();
}

}  // namespace level
