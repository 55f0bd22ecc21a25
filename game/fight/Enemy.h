#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/physics/Rigidbody.h"

class AudioManager;
class Charactermanager;
class Gamemanager;
class LevelInterface;
class Player;

// The opponent of the fight: its health and strength (which grow with every level reached by
// Next), its turn (a blow drawn from the level band's table landing on the player's fighter),
// and the lose ending. In a bonus fight it stands for the breakable object and never attacks.
// Code by topic: Enemy.cpp (set-up), EnemyTurn.cpp (its turn and blow), EnemyGrowth.cpp (growth
// between levels), EnemyEnding.cpp (the lose ending).
class Enemy : public engine::Component {
public:
    using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

    static inline engine::Ref<Enemy> instance;

    engine::Ref<engine::Animator> anim;
    // Set by the fighter's turn hand-over while the enemy's turn runs.
    bool isEnemyTurn = false;
    engine::Ref<engine::GameObject> hitParticle;
    // Ragdoll bones, gathered at scene start.
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    // Full health for this level.
    int enemy_total_health = 0;
    // Body of the shown model; the interface sets its fat blend shape, ChangeDress its dress.
    engine::Ref<engine::SkinnedMesh> blendshape;
    // One-shot shifts of CheckValue at the 50 and 20 marks.
    bool reduce = false;
    bool reduce20 = false;
    // The enemy's strength: the base of its blows.
    int reduceHealth = 0;
    // Bonus fight: the breakable object (its direct children are the pieces), its controller and
    // the renderer of the intact object.
    engine::Ref<engine::GameObject> bonusHitObject;
    engine::Ref<engine::Animator> bonusAnim;
    engine::Ref<engine::MeshRenderer> bonusMesh;
    bool isBonus = false;
    // Audio sources on the enemy's own object, gathered at scene start.
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    engine::Ref<engine::Animator> femaleplayer;
    engine::Ref<engine::Animator> malePlayer;
    // Last value read from the enemy's displayed health.
    float enemyDummySliderHealth = 0.0f;

    // The level's singletons, taken at scene start.
    engine::Ref<LevelInterface> UI;
    engine::Ref<Gamemanager> gM;
    engine::Ref<Player> pInstance;
    engine::Ref<AudioManager> aM;
    engine::Ref<Charactermanager> cM;

    engine::Ref<engine::SkinnedMesh> maleSkin;
    engine::Ref<engine::SkinnedMesh> femaleSkin;
    engine::Ref<engine::ParticleEffect> hitParticleSystem;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Scene-start steps.
    void GetInstance();
    void GetValues();
    void AddEnemyHealth();

    // Shows the model of the stored gender (nothing in a bonus fight).
    void ActiveSelectedCharacter();
    // Drops portrait `playerno` from both enemy header lists and dresses the body in a random
    // entry of `dress` other than entry 0.
    void ChangeDress(const MaterialList& dress, int playerno);
    // For scene events: hands the turn on through the fighter.
    void ActiveTurn();

    // Growth for the next level; only the next-level button calls these.
    void IncreaseHealth();
    void IncreaseStrength();

    // The enemy's turn: the blow's strength, the attack, the blow landing, the lose ending.
    engine::Routine Health();
    engine::Routine Attack();
    engine::Routine HitReaction();
    void CheckValue();
    engine::Routine EndMethod();

    void ActiveRagdoll();
    void DeactiveRagdoll();

    // The blow of draw `a` (1 to 6) for strength `strength` on level `levelNumber`.
    static float BlowFor(int a, int strength, int levelNumber);
    // The bonus object's health for the player's bar value.
    static int BonusHealthFor(int barValue);
    // Puts a random entry of `dress` other than entry 0 into slot 1 of `body`; a list with no
    // second entry leaves the body as it is.
    static void PutRandomDress(engine::SkinnedMesh& body, const MaterialList& dress);
};
