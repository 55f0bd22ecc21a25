// The win ending and the bonus fight's hits, break, win and fail.
#include "engine/camera/CameraBrain.h"
#include "engine/core/SceneAccess.h"
#include "engine/core/Time.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"

namespace {
constexpr float kSlowMotion = 0.2f;
constexpr float kCatchUp = 0.6f;
constexpr float kWinScreenDelay = 2.0f;
constexpr float kEndBlendTime = 1.0f;
constexpr float kBonusFailDelay = 0.5f;

// The driver on the object tagged "MainCamera", or the scene's only driver.
engine::CameraBrain* MainCameraDriver() {
    // The tag decides first, so among several drivers the main camera's is taken; the fallback may
    // be null, and callers test for that.
    for (engine::CameraBrain* brain : engine::FindObjectsOfType<engine::CameraBrain>())
        if (brain->gameObject().tag == "MainCamera") return brain;
    return engine::FindObjectOfType<engine::CameraBrain>();
}

void SetActiveIfAny(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// Started by HitReaction once the enemy's health is gone, and runs beside Attack, which still
// finishes its own waits. Parts are tested before use, so a level without a sound or an end camera
// still reaches the win screen.
engine::Routine Player::EndMethod() {
    if (barMeter)
        for (std::size_t i = 0; i < barMeter->childCount(); ++i) barMeter->child(i)->SetActive(false);
    if (gM) gM->FinalShake();
    if (eInstance) eInstance->ActiveRagdoll();
    if (gM)
        if (auto* finalSound = gM->GetComponent<engine::AudioSource>()) finalSound->Play();
    // The time scale is global and climbs through 0.2, 0.6 and 1.0. The routine has to reach the
    // last step: stopped earlier, it would leave the whole game slowed.
    engine::Time::SetTimeScale(kSlowMotion);
    co_await engine::Wait(0.2f);
    engine::Time::SetTimeScale(kCatchUp);
    co_await engine::Wait(0.2f);
    engine::Time::SetTimeScale(1.0f);
    co_await engine::Wait(0.5f);

    if (gM) {
        SetActiveIfAny(gM->endCam, true);
        SetActiveIfAny(gM->popEffects, true);
    }
    if (AudioManager* manager = aM.get()) manager->Play(cM && cM->isMale ? "boywin" : "girlwin");
    if (anim) anim->SetTrigger("dance");
    if (UI) UI->Invoke(&LevelInterface::win, kWinScreenDelay);
    if (engine::CameraBrain* brain = MainCameraDriver()) brain->defaultBlendTime = kEndBlendTime;
}

// HitReaction calls this while the object has health left; Attack reads the count after its next
// wait and ends the fight at 3.
void Player::BonusHit() {
    if (eInstance && eInstance->bonusAnim) eInstance->bonusAnim->SetTrigger("hit");
    ++bonusHitCount;
    if (UI) UI->AddChoice();
}

// The flag goes up before the routine starts, so a second call cannot repeat the break or schedule
// another win. It also makes CanTap refuse taps and keeps Attack from handing out a turn.
void Player::BonusEndMethod() {
    if (isBonusWin) return;
    isBonusWin = true;
    StartRoutine(BonusSlowMo());
    if (UI) UI->AddChoice();
    if (AudioManager* manager = aM.get()) manager->Play("ExplosionWood");
}

engine::Routine Player::BonusSlowMo() {
    if (eInstance) {
        if (engine::GameObject* crate = eInstance->bonusHitObject.get()) {
            // The pieces fall apart.
            for (std::size_t i = 0; i < crate->childCount(); ++i) {
                engine::GameObject* piece = crate->child(i);
                piece->SetActive(true);
                // A kinematic body would hang in place; clearing the flag lets physics move the
                // piece. A piece without a body is shown and stays put.
                if (auto* body = piece->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
            }
        }
        if (eInstance->bonusMesh) eInstance->bonusMesh->SetEnabled(false);
    }
    if (gM) gM->FinalShake();
    engine::Time::SetTimeScale(kSlowMotion);
    co_await engine::Wait(0.3f);
    engine::Time::SetTimeScale(1.0f);
    co_await engine::Wait(0.5f);

    if (gM) {
        SetActiveIfAny(gM->endCam, true);
        SetActiveIfAny(gM->popEffects, true);
    }
    if (anim) anim->SetTrigger("dance");
    if (UI) UI->Invoke(&LevelInterface::win, kWinScreenDelay);
    if (engine::CameraBrain* brain = MainCameraDriver()) brain->defaultBlendTime = kEndBlendTime;
}

// Attack starts this in place of a new turn, right after the defeat trigger, so the panel follows
// that trigger by half a second.
engine::Routine Player::BonusFailMethod() {
    co_await engine::Wait(kBonusFailDelay);
    // Only the fail screen: a bonus fight pays nothing for a loss.
    if (UI) SetActiveIfAny(UI->levelFailPanel, true);
}
