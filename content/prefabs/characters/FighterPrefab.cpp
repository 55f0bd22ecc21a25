/*
 * Assembles the two sides of the fight, each a placed root object carrying a girl and a boy model
 * of which the girl starts active. Both sides share the model, ragdoll, hit effect and hit sound
 * steps, then part ways: the fighter gets outfits with their appliers and the timing bar, the
 * opponent gets its random looks or the crate. The order of the steps matters and differs between
 * the two: Player is added after everything it refers to, Enemy before the looks that are built
 * onto it. The game components receive plain pointers to what was built.
 */
#include "content/prefabs/characters/FighterPrefab.h"

#include <string>

#include "content/models/ModelMaterials.h"
#include "content/models/PropMeshes.h"
#include "content/prefabs/arena/TimingBarPrefab.h"
#include "content/prefabs/characters/CharacterModelPrefab.h"
#include "content/prefabs/characters/CharacterPoses.h"
#include "content/prefabs/characters/EnemyLooks.h"
#include "content/prefabs/characters/OutfitPiecesPrefab.h"
#include "content/prefabs/scene/SharedClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/fight/BarMeter.h"
#include "game/fight/Enemy.h"
#include "game/fight/Player.h"
#include "game/outfit/Boy_FightingPlayerShopData.h"
#include "game/outfit/FightingPlayerShopData.h"
#include "game/run/Gamemanager.h"

using engine::GameObject;

namespace {

// A body the fight's ending throws: kinematic and a trigger until the ragdoll is switched on.
void MakeRagdollBody(GameObject& model) {
    auto* body = model.AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    auto* collider = model.AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(0.3f);
    collider->SetHeight(1.75f);
    // Half the height, so the capsule spans y 0 to 1.75 and stands on the model's origin.
    collider->SetCenter({0.0f, 0.875f, 0.0f});
    collider->SetIsTrigger(true);
}

struct ModelPair {
    CharacterModel girl;
    CharacterModel boy;
};

ModelPair AddModels(GameObject& fighter, bool ownHair) {
    // Braced initialisers run from left to right, so the girl is added first and becomes child 0,
    // the boy child 1.
    ModelPair pair{BuildCharacterModel(fighter, girlModelName, CharacterKind::Girl, ownHair),
                   BuildCharacterModel(fighter, boyModelName, CharacterKind::Boy, ownHair)};
    for (const CharacterModel* model : {&pair.girl, &pair.boy}) {
        model->body->poseChooser = CharacterPoses::Fighter;
        MakeRagdollBody(*model->object);
    }
    // Both builders point anim and blendshape at the girl, so she has to be the model left active.
    pair.boy.object->SetActive(false);
    return pair;
}

GameObject* AddHitParticle(GameObject& parent, glm::vec4 color) {
    GameObject* hit = parent.AddChild("hitParticle");
    hit->transform.SetLocalPosition({0.0f, 1.2f, 0.4f});
    auto* effect = hit->AddComponent<engine::ParticleEffect>();
    effect->startColor = color;
    return hit;
}

// The player's two models wear the outfit: the girl's applier sits on the fighter itself, the
// boy's on his model, where the level manager holds it.
void AddOutfits(GameObject& fighter, const ModelPair& models) {
    // The two appliers hold shoes differently: the girl's takes one sheosParent with both feet
    // under it, the boy's a container for each side. WireApplier fills only the fields they share,
    // so the shoe fields are set here by hand.
    const OutfitPieces girl = AddOutfitPieces(models.girl, CharacterKind::Girl, FootLayout::FootHoldsContainer);
    auto* girlOutfit = fighter.AddComponent<FightingPlayerShopData>();
    WireApplier(*girlOutfit, models.girl, girl);
    girlOutfit->sheosParent = girl.sheosParent;

    const OutfitPieces boy = AddOutfitPieces(models.boy, CharacterKind::Boy, FootLayout::FootBesideContainer);
    auto* boyOutfit = models.boy.object->AddComponent<Boy_FightingPlayerShopData>();
    WireApplier(*boyOutfit, models.boy, boy);
    boyOutfit->shoesParent_Left = boy.leftShoes;
    boyOutfit->shoesParent_Right = boy.rightShoes;
    GameObject* camera = models.boy.object->AddChild("headerCamera");
    // Stands 1.2 in front of the boy at head height, turned half round to look back at him.
    camera->transform.SetLocalPosition({0.0f, 1.7f, 1.2f});
    camera->transform.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    camera->SetActive(false);
    boyOutfit->headerCamera = camera;
    // The fighter must already be in a scene. A scene without a manager on a root object is
    // accepted, and the applier is then not registered.
    if (Gamemanager* manager = FindLevelManager(*fighter.scene())) manager->boy_FightingPlayerShopData = boyOutfit;
}

void AddHitSounds(GameObject& object, const char* name) {
    for (int i = 0; i < 2; ++i) {
        auto* source = object.AddComponent<engine::AudioSource>();
        // The name "playerHit" gives playerHit0 and playerHit1, each on a source of its own, so
        // one can sound over the other.
        source->SetClip(SharedClip(std::string(name) + std::to_string(i)));
        source->FollowObject();  // each fighter is heard from its side of the ring
    }
}

void Place(GameObject& object, glm::vec3 position, float yaw) {
    object.transform.SetPosition(position);
    object.transform.SetEulerAngles({0.0f, yaw, 0.0f});
}

}  // namespace

Player* BuildFighter(engine::Scene& scene, const LevelLayout& layout, const LevelDescription& level,
                     GameObject& arena) {
    GameObject* object = scene.Create("player");
    Place(*object, layout.playerSpot, playerYaw);
    // No hair of their own: AddOutfitPieces puts the catalogue's styles on the head, and the two
    // would show at once.
    const ModelPair models = AddModels(*object, false);
    AddOutfits(*object, models);
    GameObject* hit = AddHitParticle(*object, {1.0f, 0.9f, 0.4f, 1.0f});
    AddHitSounds(*hit, "playerHit");
    BarMeter* bar = BuildTimingBar(*object, layout);
    // Last, so the bar registers itself before the fighter's creation step hides the whole
    // object on an ordinary level.
    auto* fighter = object->AddComponent<Player>();
    fighter->isBonus = level.isBonus;
    fighter->isFlying = level.isFlying;
    // No scene event here holds the taps back: they count from the first turn.
    fighter->canHit = false;
    fighter->femaleplayer = models.girl.animator;
    fighter->malePlayer = models.boy.animator;
    fighter->anim = models.girl.animator;
    fighter->blendshape = models.girl.body;
    fighter->hitParticle = hit;
    fighter->barMeter = &bar->gameObject();
    fighter->FightingArena = &arena;
    return fighter;
}

Enemy* BuildEnemy(engine::Scene& scene, const LevelLayout& layout, const LevelDescription& level) {
    GameObject* object = scene.Create("enemy");
    Place(*object, layout.enemySpot, enemyYaw);
    auto* enemy = object->AddComponent<Enemy>();
    enemy->isBonus = level.isBonus;
    // The opponent keeps the model's own hair, which becomes style 0. The pointers set below must
    // be in place before BuildEnemyLooks, which hides the models through them in a bonus fight.
    const ModelPair models = AddModels(*object, true);
    enemy->femaleplayer = models.girl.animator;
    enemy->malePlayer = models.boy.animator;
    enemy->anim = models.girl.animator;
    enemy->blendshape = models.girl.body;
    // Hair styles, dresses and, in a bonus fight, the crate that stands in for the opponent.
    BuildEnemyLooks(*enemy, models.girl, models.boy, level);
    enemy->hitParticle = AddHitParticle(*object, {1.0f, 0.5f, 0.5f, 1.0f});
    AddHitSounds(*object, "enemyHit");
    return enemy;
}
