#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/SkinnedMesh.h"

// The player's fighter. For now it registers itself, holds the scene settings and what the
// interface reads, and takes its health at scene start; the fight player work fills in the
// turn loop, the blows, the bonus fight and the endings.
class Player : public engine::Component {
public:
    static inline engine::Ref<Player> instance;

    engine::Ref<engine::Animator> anim;
    bool turn = false;
    bool isplayerTurn = false;
    // Full health: the runner writes its body value here at the finish line.
    float player_total_health = 0.0f;
    // The timing bar's object (carries BarMeter).
    engine::Ref<engine::GameObject> barMeter;
    engine::Ref<engine::GameObject> hitParticle;
    // Body of the shown model; the interface sets its fat blend shape.
    engine::Ref<engine::SkinnedMesh> blendshape;

    // Level kind settings of the scene.
    bool isBonus = false;
    bool isFlying = false;

    bool isReadyToTap = false;
    bool canHit = false;
    engine::Ref<engine::Animator> femaleplayer;
    engine::Ref<engine::Animator> malePlayer;
    engine::Ref<engine::GameObject> FightingArena;

    void Awake() override;
    void Start() override;
};
