// The player's blow: the attack, its landing on the enemy, the hit sounds and the low-health shift.
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/fight/Enemy.h"
#include "game/fight/HitSounds.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"

namespace {
// Seconds; Attack waits out the wind-up, the swing, the pause after the hit and the cool-down in
// that order.
constexpr float kWindUp = 0.2f;
constexpr float kGirlSwing = 1.0f;
constexpr float kBoySwing = 0.5f;
constexpr float kAfterHit = 1.2f;
constexpr float kCoolDown = 1.0f;
constexpr int kBoyHitVariants = 9;
constexpr int kBonusBlows = 3;
constexpr float kFirstMark = 50.0f;
constexpr float kSecondMark = 20.0f;
constexpr float kFirstShift = 0.15f;
constexpr float kSecondShift = 0.1f;
}  // namespace

// With genderPref 0 the blow lands 0.2 + 1.0 = 1.2 s after the start, the turn is settled at 2.4 s
// and the routine ends at 3.4 s; with other values the times are 0.7, 1.9 and 2.9 s.
engine::Routine Player::Attack() {
    const int gender = UI ? UI->genderPref : 0;
    const bool boy = gender == 1;
    if (boy) engine::Log::Info("Sumo Is Playing!");
    co_await engine::Wait(kWindUp);

    if (boy && anim) anim->SetInteger("hitno", engine::Random::Range(0, kBoyHitVariants));
    if (anim) anim->SetBool("Attack", true);
    // HitReaction waits the same swing time as the line below, so the enemy reacts as the
    // particles play.
    StartRoutine(HitReaction());
    co_await engine::Wait(gender == 0 ? kGirlSwing : kBoySwing);

    if (hitparticleSystem) hitparticleSystem->Play();
    if (anim) anim->SetBool("Attack", false);
    if (UI && UI->ReducedEHealth > 0.0f) PlayHitSounds(aM.get(), cM.get(), audioSources, isBonus);
    co_await engine::Wait(kAfterHit);

    MovePlayer();
    if (!isBonus) {
        // Also after the final blow: the enemy gets the turn but does not attack once the game is over.
        ActiveTurn();
    } else if (!isBonusWin) {
        // A bonus fight already won does not get here, so a win on the third blow is not turned
        // into a defeat.
        if (bonusHitCount == kBonusBlows) {
            if (anim) anim->SetTrigger("defeat");
            StartRoutine(BonusFailMethod());
        } else {
            ActiveTurn();
        }
    }
    co_await engine::Wait(kCoolDown);
    // CanTap refuses taps while this flag is set, so it is cleared only after the cool-down.
    isReadyToTap = false;
}

engine::Routine Player::HitReaction() {
    const bool girl = !UI || UI->genderPref == 0;
    co_await engine::Wait(girl ? kGirlSwing : kBoySwing);
    if (gM) gM->Shake(true);
    if (!UI) co_return;
    // Update stops the bar in the frame of the tap, so after the swing this health already
    // includes the blow.
    if (UI->ReducedEHealth > 0.0f) {
        if (isBonus) {
            BonusHit();
        } else if (eInstance && eInstance->anim) {
            eInstance->anim->SetTrigger(engine::Random::Range(0, 2) == 0 ? "HitReaction1" : "HitReaction2");
        }
    } else if (isBonus) {
        BonusEndMethod();
    } else {
        StartRoutine(EndMethod());
        engine::Log::Info("Boom");
        if (gM) gM->isGameOver = true;
    }
}

// Each flag lets its shift happen once. If the slider falls from 60 to 15 between calls, both
// apply and x moves by 0.15 + 0.1 = 0.25.
void Player::MovePlayer() {
    if (!UI || !UI->dummyPlayerSlider) return;
    const float shown = UI->dummyPlayerSlider->value();
    glm::vec3 position = transform().position();
    if (shown <= kFirstMark && !reduce) {
        reduce = true;
        position.x += kFirstShift;
        transform().SetPosition(position);
    }
    if (shown <= kSecondMark && !reduce20) {
        reduce20 = true;
        position.x += kSecondShift;
        transform().SetPosition(position);
    }
}
