/*
 * Lets obstacles recognise the runner by tag, reach its component through the collider or the
 * interface, and play or pause sounds. Nothing is cached, so each call looks its singleton up
 * again and copes with its absence.
 */
#include "game/run/ObstacleRunner.h"

#include "engine/core/GameObject.h"
#include "game/run/Walking_Player.h"
#include "game/shell/AudioManager.h"
#include "game/ui/InGameUI.h"

bool IsRunner(const engine::Collider& other) { return other.gameObject().tag == "WalkingPlayer"; }

Walking_Player* RunnerOf(const engine::Collider& other) {
    return other.gameObject().GetComponentInParent<Walking_Player>();
}

Walking_Player* InterfaceRunner() {
    InGameUI* ui = InGameUI::instance.get();
    return ui ? ui->walkingPlayer.get() : nullptr;
}

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Play(name);
}

void PauseSound(const char* name) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->Pause(name);
}
