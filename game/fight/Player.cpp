// The fighter's creation and scene-start steps: singletons, found parts, the shown model.
#include "game/fight/Player.h"

#include "game/fight/Enemy.h"
#include "game/fight/FightLinks.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"

namespace {
constexpr float kFightStartDelay = 4.0f;
}  // namespace

void Player::Awake() {
    if (!instance) instance = this;
    // On ordinary levels the fighter waits hidden through the run; the interface shows it at the
    // finish line and the scene-start steps run then.
    if (!isBonus && !isFlying) gameObject().SetActive(false);
}

bool Player::IsBonusFight() const { return isBonus; }

void Player::TakeBodyValue(float body) { player_total_health = body; }

void Player::Start() {
    GetInstance();
    GetValues();
    if (UI) {
        player_total_health = static_cast<float>(UI->playerPrefHealth);
        UI->fightPlayer = this;
        if (UI->healthShowSlider) UI->ReducedPHealth = UI->healthShowSlider->value();
    }

    // Both models' bones, the hidden one's too: the gender may change after this step (shop,
    // bonus fight) and the shown model must still fall when the enemy wins.
    rigidbodies.clear();
    for (engine::Rigidbody* body : gameObject().GetComponentsInChildren<engine::Rigidbody>(true))
        rigidbodies.emplace_back(body);
    DeactiveRagdoll();

    StartRoutine(StartFightDelay());

    audioSources.clear();
    if (hitParticle)
        for (engine::AudioSource* source : hitParticle->GetComponents<engine::AudioSource>())
            audioSources.emplace_back(source);

    if (isBonus && cM && UI) cM->ChangeChar(UI->genderPref == 0);
    ActiveSelectedCharacter();
    if (isFlying && FightingArena) FightingArena->SetActive(false);
}

void Player::GetInstance() {
    UI = level::Interface();
    gM = level::Manager();
    aM = level::Sound();
    cM = Charactermanager::Instance;
    eInstance = level::Opponent();
}

void Player::GetValues() {
    // The hidden model's mesh counts too, so switching gender later still finds its body.
    if (malePlayer) maleSkin = malePlayer->gameObject().GetComponentInChildren<engine::SkinnedMesh>(true);
    if (femaleplayer) femaleSkin = femaleplayer->gameObject().GetComponentInChildren<engine::SkinnedMesh>(true);
    if (hitParticle) hitparticleSystem = hitParticle->GetComponent<engine::ParticleEffect>();
    if (barMeter) {
        barObject = barMeter->childCount() > 0 ? barMeter->child(0) : nullptr;
        barParent = barMeter->parent();
    }
}

void Player::ActiveSelectedCharacter() {
    if (!UI) UI = level::Interface();
    if (!UI) return;
    const bool boy = UI->genderPref == 1;
    engine::Animator* shown = boy ? malePlayer.get() : femaleplayer.get();
    engine::Animator* hidden = boy ? femaleplayer.get() : malePlayer.get();
    if (hidden) hidden->gameObject().SetActive(false);
    // Without that model there is nothing to point at; what was wired stays.
    if (!shown) return;
    anim = shown;
    blendshape = boy ? maleSkin : femaleSkin;
    shown->gameObject().SetActive(true);
}

engine::Routine Player::StartFightDelay() {
    co_await engine::Wait(kFightStartDelay);
    ActiveTurn();
}
