/*
 * Plays the runner's effects and supplies the containers of its feet. An effect that is not set is
 * passed over quietly, while an item number outside its list is logged.
 */
#include "game/outfit/walkPrefab.h"

#include <string>

#include "engine/log/Log.h"
#include "game/run/Walking_Player.h"

void walkPrefab::Awake() { wP = gameObject().GetComponentInParent<Walking_Player>(); }

void walkPrefab::CharEffect(int no) {
    engine::ParticleEffect* effect = no != 0 ? maleEffect.get() : femaleEffect.get();
    if (effect) effect->Play();
}

void walkPrefab::CollectEffect(bool isFood, int no) {
    const auto& effects = isFood ? foodParticle : VeggieParticle;
    // The sign is tested first because a negative number cast to size_t would become a huge one.
    // With three effects, 0 to 2 pass and 3 is refused.
    if (no < 0 || static_cast<std::size_t>(no) >= effects.size()) {
        engine::Log::Warning("walkPrefab: no " + std::string(isFood ? "food" : "veggie") + " effect for item " +
                             std::to_string(no) + "; ignored");
        return;
    }
    if (engine::ParticleEffect* effect = effects[static_cast<std::size_t>(no)].get()) effect->Play();
}

std::vector<OutfitChildren::Foot> walkPrefab::Feet() const {
    return OutfitChildren::FeetOwningRenderers({r_sheosParent.get(), l_sheosParent.get()});
}
