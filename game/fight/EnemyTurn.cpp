// The enemy's turn: the guard that starts it, the blow drawn from the level band's table, the
// attack and the blow landing on the player's fighter.
#include <cstdint>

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

// Both limits are inclusive: levels up to 4 use the first table, 5 to 10 the second, and 11
// onwards the third.
constexpr int kLastEarlyLevel = 4;
constexpr int kLastMiddleLevel = 10;
constexpr float kFinalBlowExtraDrop = 40.0f;
constexpr int kBoyAttackVariants = 9;

// A share of the strength in whole points, as the blow tables count it.
float Percent(int strength, int percent) {
    // Whole-number division drops the fraction: 40 percent of 33 is 1320 / 100 = 13.
    return static_cast<float>(std::int64_t{strength} * percent / 100);  // 64 bits: any stored strength
}

bool GirlShown(const LevelInterface* ui) { return ui && ui->genderPref == 0; }

}  // namespace

// With strength 50 on level 3, draws 1 to 6 give 35, 30, 20, 15, 10 and 5. The first two subtract
// a fixed amount, so their share of the strength grows as the strength does.
float Enemy::BlowFor(int a, int strength, int levelNumber) {
    const auto s = static_cast<float>(strength);
    if (levelNumber <= kLastEarlyLevel) {
        switch (a) {
            case 1:
                return s - 15.0f;
            case 2:
                return s - 20.0f;
            case 3:
                return Percent(strength, 40);
            case 4:
                return Percent(strength, 30);
            case 5:
                return Percent(strength, 20);
            default:
                return Percent(strength, 10);
        }
    }
    // Draws 1 and 6 both give 30 percent, so that blow comes up twice as often as the others:
    // strength 50 gives 15, 10, 25, 30, 20 and 15.
    if (levelNumber <= kLastMiddleLevel) {
        switch (a) {
            case 1:
                return Percent(strength, 30);
            case 2:
                return Percent(strength, 20);
            case 3:
                return Percent(strength, 50);
            case 4:
                return Percent(strength, 60);
            case 5:
                return Percent(strength, 40);
            default:
                return Percent(strength, 30);
        }
    }
    switch (a) {
        case 1:
            return s - 5.0f;
        case 2:
            return Percent(strength, 90);
        case 3:
            return Percent(strength, 90);
        case 4:
            return Percent(strength, 80);
        case 5:
            return Percent(strength, 70);
        default:
            return Percent(strength, 60);
    }
}

void Enemy::Update() {
    if (!gM || !pInstance) return;
    if (!gM->startFighting || gM->isGameOver || !isEnemyTurn || pInstance->isReadyToTap) return;
    StartRoutine(Health());
    StartRoutine(Attack());
    // Closes the guard above. Without it the next frame would start a second blow while this one
    // is still running.
    pInstance->isReadyToTap = true;
}

// HitReaction reads ReducedPHealth after its own wait, 1.0 for the girl and 0.5 otherwise, so this
// wait must not become longer than that one.
engine::Routine Enemy::Health() {
    co_await engine::Wait(GirlShown(UI.get()) ? 0.9f : 0.5f);
    if (!UI) co_return;
    const float blow = BlowFor(engine::Random::Range(1, 7), reduceHealth, UI->levelPrefNo);
    UI->PlayerHealthDecreament(blow);
    // The remaining health is kept apart from the displayed drop and is not clamped here, so it
    // may go below zero; HitReaction treats zero and below as defeat.
    UI->ReducedPHealth -= blow;
}

engine::Routine Enemy::Attack() {
    const bool girl = GirlShown(UI.get());
    if (anim) {
        // The variant, 0 to 8, is chosen before the Attack flag is raised, so it is already set
        // when the attack begins.
        if (!girl) anim->SetInteger("hitno", engine::Random::Range(0, kBoyAttackVariants));
        anim->SetBool("Attack", true);
    }
    // Runs alongside this routine with a wait of the same length as the next one, so the reaction
    // and the hit effect come together.
    StartRoutine(HitReaction());
    co_await engine::Wait(girl ? 1.0f : 0.5f);

    if (hitParticleSystem) hitParticleSystem->Play();
    if (anim) anim->SetBool("Attack", false);
    co_await engine::Wait(1.2f);

    // The turn passes on first, but isReadyToTap stays set for one more second, so taps still
    // wait. A bonus fight releases it at once.
    if (pInstance) pInstance->ActiveTurn();
    if (isBonus) {
        if (pInstance) pInstance->isReadyToTap = false;
        co_return;
    }
    co_await engine::Wait(1.0f);
    if (pInstance) pInstance->isReadyToTap = false;
}

engine::Routine Enemy::HitReaction() {
    co_await engine::Wait(GirlShown(UI.get()) ? 1.0f : 0.5f);
    if (gM) gM->Shake(false);
    if (!UI) co_return;
    if (UI->ReducedPHealth > 0.0f) {
        if (pInstance && pInstance->anim)
            pInstance->anim->SetTrigger(engine::Random::Range(0, 2) == 0 ? "HitReaction1" : "HitReaction2");
        PlayHitSounds(aM.get(), cM.get(), audioSources, false);
        CheckValue();
        co_return;
    }
    engine::Log::Info("Boom");
    StartRoutine(EndMethod());
    // Keeps Update from starting another enemy turn while the ending plays.
    if (gM) gM->isGameOver = true;
    // Health has already sent the blow itself; this sends a further drop of 40 and leaves
    // ReducedPHealth alone.
    UI->PlayerHealthDecreament(kFinalBlowExtraDrop);
}

// The marks are inclusive and each shift happens once. A reading that falls from 60 to 15 passes
// both in one call and moves the enemy by -0.45 in total.
void Enemy::CheckValue() {
    if (!UI || !UI->dummyEnemySlider) return;
    enemyDummySliderHealth = UI->dummyEnemySlider->value();
    if (enemyDummySliderHealth <= 50.0f && !reduce) {
        reduce = true;
        transform().Translate({-0.25f, 0.0f, 0.0f});
    }
    if (enemyDummySliderHealth <= 20.0f && !reduce20) {
        reduce20 = true;
        transform().Translate({-0.2f, 0.0f, 0.0f});
    }
}
