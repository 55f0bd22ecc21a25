// The lose ending: the player's fighter falls in slow motion and the enemy dances.
#include <cstddef>

#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/LevelInterface.h"

namespace {

constexpr float kLoseScreenDelay = 2.0f;
constexpr float kEndingBlendSeconds = 1.0f;

// Changes every camera brain the search finds, and nothing here puts the earlier blend time back.
void SetDefaultBlendTime(float seconds) {
    for (engine::CameraBrain* brain : engine::FindObjectsOfType<engine::CameraBrain>())
        brain->defaultBlendTime = seconds;
}

}  // namespace

// HitReaction starts this once ReducedPHealth has run out. Time runs at 0.2, then 0.6, then full
// speed. The scale is global, so an early exit between these steps would leave the whole game
// slowed.
engine::Routine Enemy::EndMethod() {
    if (pInstance && pInstance->barMeter) {
        engine::GameObject& bar = *pInstance->barMeter;
        // Only the children are hidden; the bar object itself stays active.
        for (std::size_t i = 0; i < bar.childCount(); ++i) bar.child(i)->SetActive(false);
    }
    if (gM) gM->FinalShake_Enemy();
    if (pInstance) pInstance->ActiveRagdoll();
    if (gM)
        if (auto* sound = gM->GetComponent<engine::AudioSource>()) sound->Play();
    engine::Time::SetTimeScale(0.2f);
    co_await engine::Wait(0.2f);

    engine::Time::SetTimeScale(0.6f);
    co_await engine::Wait(0.2f);

    engine::Time::SetTimeScale(1.0f);
    co_await engine::Wait(0.5f);

    if (gM) {
        if (gM->endCam_Enemy) gM->endCam_Enemy->SetActive(true);
        if (gM->popEffects) gM->popEffects->SetActive(true);
    }
    if (anim) anim->SetTrigger("dance");
    if (UI) UI->Invoke(&LevelInterface::lose, kLoseScreenDelay);
    // No wait separates this from switching on the end camera, so both changes are made in the
    // same step of the routine.
    SetDefaultBlendTime(kEndingBlendSeconds);
}
