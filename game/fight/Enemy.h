#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/SkinnedMesh.h"

// The opponent. For now it registers itself and holds what the interface reads and the scene
// sets; the fight enemy work fills in its turn, its blows, its growth and the lose ending.
class Enemy : public engine::Component {
public:
    static inline engine::Ref<Enemy> instance;

    engine::Ref<engine::Animator> anim;
    bool isEnemyTurn = false;
    engine::Ref<engine::GameObject> hitParticle;
    // Full health for this level; the interface sets it on normal levels.
    int enemy_total_health = 0;
    // Body of the shown model; the interface sets its fat blend shape.
    engine::Ref<engine::SkinnedMesh> blendshape;
    // The enemy's strength.
    int reduceHealth = 0;
    engine::Ref<engine::GameObject> bonusHitObject;
    engine::Ref<engine::Animator> bonusAnim;
    bool isBonus = false;
    engine::Ref<engine::Animator> femaleplayer;
    engine::Ref<engine::Animator> malePlayer;

    void Awake() override;
};
