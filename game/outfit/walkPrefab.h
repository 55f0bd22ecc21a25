#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/ParticleEffect.h"
#include "game/outfit/OutfitApplier.h"
#include "game/run/RunnerEffects.h"

class Walking_Player;

// Outfit applier of the girl runner model; it also plays the runner's pickup and
// character-switch effects. Its shoe containers carry the bare feet's renderers themselves.
class walkPrefab : public OutfitApplier, public RunnerEffects {
public:
    engine::Ref<engine::GameObject> r_sheosParent;
    engine::Ref<engine::GameObject> l_sheosParent;
    engine::Ref<engine::ParticleEffect> powerEffect;
    engine::Ref<engine::ParticleEffect> healthEffect;
    engine::Ref<Walking_Player> wP;  // found at creation on this object or an ancestor
    engine::Ref<engine::ParticleEffect> maleEffect;
    engine::Ref<engine::ParticleEffect> femaleEffect;
    std::vector<engine::Ref<engine::ParticleEffect>> foodParticle;    // one per burger item number
    std::vector<engine::Ref<engine::ParticleEffect>> VeggieParticle;  // one per cucumber item number

    void Awake() override;
    // The boy's switch effect when `no` is non-zero, else the girl's.
    void CharEffect(int no) override;
    // Food effect `no` when `isFood`, else vegetable effect `no`.
    void CollectEffect(bool isFood, int no) override;

protected:
    std::vector<OutfitChildren::Foot> Feet() const override;
};
