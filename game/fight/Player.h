#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/physics/Rigidbody.h"
#include "game/run/FightHandoff.h"

class AudioManager;
class Charactermanager;
class Enemy;
class Gamemanager;
class LevelInterface;

// The player's fighter: owns the fight's turn loop, turns a tap on the player's turn into a blow,
// makes the opponent react and plays the win ending. On a bonus fight level it hits the
// breakable object instead, three taps at most. On ordinary levels it stays hidden during the run
// and starts its fight when the interface shows it.
// Code by topic: Player.cpp (set-up), PlayerTurns.cpp (turn loop, tap), PlayerAttack.cpp (the
// blow), PlayerEndings.cpp (win and bonus endings), PlayerRagdoll.cpp (hold and throw).
class Player : public engine::Component, public FightHandoff {
public:
    // The level's fighter is FightHandoff::instance.

    // Controller of the shown model.
    engine::Ref<engine::Animator> anim;
    // True while the turn handed out last was the player's.
    bool turn = false;
    bool isplayerTurn = false;
    // Full health: the runner writes its body value here at the finish line.
    float player_total_health = 0.0f;
    // The timing bar's object (carries BarMeter).
    engine::Ref<engine::GameObject> barMeter;
    // Carries the hit effect and the fighter's hit sounds.
    engine::Ref<engine::GameObject> hitParticle;
    // Bones of the ragdoll, gathered at scene start.
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    // Body of the shown model; the interface sets its fat blend shape.
    engine::Ref<engine::SkinnedMesh> blendshape;
    // One-shot steps of MovePlayer at the 50 and 20 health marks.
    bool reduce = false;
    bool reduce20 = false;

    // Level kind setting of the scene: a bonus fight against a breakable object.
    bool isBonus = false;
    // True while either side's blow exchange runs: taps wait, the enemy does not start.
    bool isReadyToTap = false;
    // Bonus fight: blows the object survived, and whether it broke.
    int bonusHitCount = 0;
    bool isBonusWin = false;
    // Scene setting: taps are ignored while set, until StartBonusFight.
    bool canHit = false;
    // The sources on hitParticle, gathered at scene start.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::Animator> femaleplayer;
    engine::Ref<engine::Animator> malePlayer;

    // The level's singletons, taken at scene start.
    engine::Ref<LevelInterface> UI;
    engine::Ref<Gamemanager> gM;
    engine::Ref<AudioManager> aM;
    engine::Ref<Charactermanager> cM;
    engine::Ref<Enemy> eInstance;

    // Found at scene start.
    engine::Ref<engine::SkinnedMesh> maleSkin;
    engine::Ref<engine::SkinnedMesh> femaleSkin;
    engine::Ref<engine::ParticleEffect> hitparticleSystem;
    engine::Ref<engine::GameObject> barObject;  // the bar's arrow, child 0 of barMeter
    engine::Ref<engine::GameObject> barParent;

    // Level kind setting of the scene: the fly bonus level.
    bool isFlying = false;
    // Hidden on the fly bonus level.
    engine::Ref<engine::GameObject> FightingArena;

    // What the run reads and hands over (FightHandoff): isBonus, and player_total_health.
    bool IsBonusFight() const override;
    void TakeBodyValue(float body) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Scene-start steps.
    void GetInstance();
    void GetValues();
    // Shows the model of the stored gender and points anim and blendshape at it.
    void ActiveSelectedCharacter();
    engine::Routine StartFightDelay();

    // Hands out the next turn: alternating, the player's first; always the player's in a bonus fight.
    void ActiveTurn();
    // The enemy camera is on exactly while it is not the player's turn.
    void CameraMovement();
    // For scene events on levels that set canHit: taps count from now on.
    void StartBonusFight();

    // The player's blow, from the tap to the end of the exchange.
    engine::Routine Attack();
    // The blow lands: shake, and the enemy's reaction or the ending.
    engine::Routine HitReaction();
    // Shifts the fighter once at the 50 and once at the 20 health mark.
    void MovePlayer();

    // Bonus fight: the object survived a blow / broke.
    void BonusHit();
    void BonusEndMethod();
    engine::Routine BonusSlowMo();
    engine::Routine BonusFailMethod();

    // The win ending: slow motion, the enemy thrown, the dance and the win screen.
    engine::Routine EndMethod();

    void ActiveRagdoll();
    void DeactiveRagdoll();

    // Whether a tap in this frame starts a blow.
    bool CanTap() const;
};
