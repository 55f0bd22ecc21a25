// The enemy's set-up: singletons, meshes, health, the shown model, its dress and its ragdoll.
#include "game/fight/Enemy.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/fight/FightLinks.h"
#include "game/fight/FighterRagdoll.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/RunLinks.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Charactermanager.h"
#include "game/shell/LevelInterface.h"
#include "game/shell/LevelLinks.h"
#include "game/shell/PrefKeys.h"

namespace {

// Skips a body that is already listed, so overlapping searches can feed the same list and each
// bone still appears in it once.
void AppendBodies(std::vector<engine::Ref<engine::Rigidbody>>& out, const std::vector<engine::Rigidbody*>& found) {
    for (engine::Rigidbody* body : found) {
        const bool known = std::any_of(out.begin(), out.end(), [body](const auto& ref) { return ref.get() == body; });
        if (!known) out.emplace_back(body);
    }
}

// An index outside the list, negative ones included, changes nothing. A removal shifts the later
// entries down by one, so an index kept from before it may point at a different sprite.
void RemoveAt(std::vector<engine::Sprite>& sprites, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    sprites.erase(sprites.begin() + index);
}

}  // namespace

void Enemy::Awake() {
    if (!instance) instance = this;
    reduceHealth = engine::Prefs::GetInt(PrefKeys::enemystrength, PrefDefaults::enemystrength);
}

// The order matters: GetInstance fills the links the later steps read, GetValues finds the skins
// that ActiveSelectedCharacter picks from, and AddEnemyHealth sets the total that is copied into
// ReducedEHealth.
void Enemy::Start() {
    GetInstance();
    GetValues();
    AddEnemyHealth();
    if (gM) gM->enemyScript = this;

    // This search and the two model searches below return the same bones when a model sits under
    // this object, which is why AppendBodies drops repeats.
    AppendBodies(rigidbodies, gameObject().GetComponentsInChildren<engine::Rigidbody>());
    // Only one model is active at a time, yet either may be the one the ending throws.
    for (const auto* model : {femaleplayer.get(), malePlayer.get()})
        if (model) AppendBodies(rigidbodies, model->gameObject().GetComponentsInChildren<engine::Rigidbody>(true));
    // Runs only once both models' bones are listed, since a body missing from the list would not
    // be held.
    DeactiveRagdoll();

    if (UI) UI->ReducedEHealth = static_cast<float>(enemy_total_health);
    for (engine::AudioSource* source : gameObject().GetComponents<engine::AudioSource>())
        audioSources.emplace_back(source);
    ActiveSelectedCharacter();
    if (UI && UI->dummyEnemySlider) enemyDummySliderHealth = UI->dummyEnemySlider->value();
}

void Enemy::GetInstance() {
    UI = level::Interface();
    gM = level::Manager();
    pInstance = level::Fighter();
    aM = level::Sound();
    cM = Charactermanager::Instance;
}

void Enemy::GetValues() {
    const bool bonusFight = pInstance && pInstance->isBonus;
    if (!bonusFight) {
        // The boy model starts hidden, so the search must look into inactive models too.
        if (malePlayer) maleSkin = malePlayer->gameObject().GetComponentInChildren<engine::SkinnedMesh>(true);
        if (femaleplayer) femaleSkin = femaleplayer->gameObject().GetComponentInChildren<engine::SkinnedMesh>(true);
    }
    if (hitParticle) hitParticleSystem = hitParticle->GetComponent<engine::ParticleEffect>();
}

void Enemy::AddEnemyHealth() {
    if (!UI) return;
    const bool bonusFight = pInstance && pInstance->isBonus;
    enemy_total_health = bonusFight ? BonusHealthFor(UI->barValue) : UI->enemyHealth;
}

// The halving is done in whole numbers before the tripling, so an odd bar value loses its last
// point: 51 gives 25 * 3 = 75, the same as 50.
int Enemy::BonusHealthFor(int barValue) { return (barValue / 2) * 3; }

// A genderPref other than 1, or a missing interface, selects the female model.
void Enemy::ActiveSelectedCharacter() {
    if (isBonus) return;
    if (!UI) UI = level::Interface();
    const bool boy = UI && UI->genderPref == 1;
    engine::Animator* shown = boy ? malePlayer.get() : femaleplayer.get();
    engine::Animator* hidden = boy ? femaleplayer.get() : malePlayer.get();
    if (hidden) hidden->gameObject().SetActive(false);
    // Without that model there is nothing to show, so the current links stay.
    if (!shown) return;
    anim = shown;
    shown->gameObject().SetActive(true);
    // Uses the skins GetValues cached, so calling this before GetValues would leave the body link
    // without a mesh to dress.
    blendshape = boy ? maleSkin : femaleSkin;
}

void Enemy::ChangeDress(const MaterialList& dress, int playerno) {
    if (!UI) UI = level::Interface();
    if (UI) {
        // Both header lists lose the same index, which keeps their entries matched to each other.
        RemoveAt(UI->blackEnemyHeader, playerno);
        RemoveAt(UI->whiteEnemyHeader, playerno);
    }
    if (blendshape) PutRandomDress(*blendshape, dress);
}

void Enemy::PutRandomDress(engine::SkinnedMesh& body, const MaterialList& dress) {
    // Entry 0 is the default dress and is never drawn.
    if (dress.size() < 2) return;
    // Works on a local list and hands it back whole. A body with fewer than two materials is
    // padded first, so that slot 1 exists to be written.
    MaterialList slots = body.materials();
    if (slots.size() < 2) slots.resize(2);
    // The upper bound is exclusive: a list of four dresses draws index 1, 2 or 3.
    slots[1] = dress[static_cast<std::size_t>(engine::Random::Range(1, static_cast<int>(dress.size())))];
    body.SetMaterials(std::move(slots));
}

// Looks the fighter up when pInstance is not set, so an event that arrives before Start can still
// pass the turn on.
void Enemy::ActiveTurn() {
    Player* fighter = pInstance ? pInstance.get() : level::Fighter();
    if (fighter) fighter->ActiveTurn();
}

void Enemy::DeactiveRagdoll() { FighterRagdoll::Hold(rigidbodies); }

void Enemy::ActiveRagdoll() {
    // The animator goes off before the throw, so that it does not keep posing the bones the
    // physics is about to move.
    if (anim) anim->SetEnabled(false);
    FighterRagdoll::Throw(rigidbodies, transform());
}
