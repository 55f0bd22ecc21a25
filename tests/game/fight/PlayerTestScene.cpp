#include "tests/game/fight/PlayerTestScene.h"

#include <string>

#include "content/prefabs/AudioManagerPrefab.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/shell/PrefKeys.h"

using namespace engine;

namespace {

constexpr float kFightStart = 4.0f;

GameObject* Child(Scene& s, GameObject* parent, std::string name, bool active = true) {
    GameObject* object = s.Create(std::move(name), parent);
    object->SetActive(active);
    return object;
}

Slider* AddSlider(Scene& s, GameObject* parent, std::string name, float value) {
    auto* slider = s.Create(std::move(name), parent)->AddComponent<Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(200.0f);
    slider->SetValue(value);
    return slider;
}

// A model as the fighter carries it: controller and body on one object, held as a ragdoll bone.
Animator* AddModel(Scene& s, GameObject* parent, std::string name, bool active) {
    GameObject* model = Child(s, parent, std::move(name), active);
    model->AddComponent<SkinnedMesh>();
    auto* body = model->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    model->AddComponent<CapsuleCollider>();
    return model->AddComponent<Animator>();
}

void BuildInterface(Scene& s, PlayerFightScene& out) {
    GameObject* canvas = s.Create("Canvas");
    InGameUI* ui = s.Create("InGameUI", canvas)->AddComponent<InGameUI>();
    ui->player_slider = AddSlider(s, canvas, "PlayerBar", 100.0f);
    ui->enemy_slider = AddSlider(s, canvas, "EnemyBar", 100.0f);
    ui->dummyPlayerSlider = AddSlider(s, canvas, "PlayerDummyBar", 100.0f);
    ui->dummyEnemySlider = AddSlider(s, canvas, "EnemyDummyBar", 100.0f);
    ui->healthShowSlider = AddSlider(s, canvas, "HealthShow", 100.0f);
    ui->levelFailPanel = Child(s, canvas, "LevelFail", false);
    ui->bonusChoice = {Child(s, canvas, "Choice1", false), Child(s, canvas, "Choice2", false),
                       Child(s, canvas, "Choice3", false)};
    out.ui = ui;
}

void BuildManager(Scene& s, PlayerFightScene& out) {
    GameObject* object = s.Create("GameManager");
    out.manager = object->AddComponent<Gamemanager>();
    object->AddComponent<AudioSource>();
    out.manager->enemyCam = Child(s, object, "enemyCam", false);
    out.manager->endCam = Child(s, object, "endCam", false);
    out.manager->endCam_Enemy = Child(s, object, "endCam_Enemy", false);
    out.manager->FinalCam = Child(s, object, "FinalCam", false);
    out.manager->popEffects = Child(s, object, "popEffects", false);
    GameObject* mainCamera = s.Create("Main Camera");
    mainCamera->tag = "MainCamera";
    out.brain = mainCamera->AddComponent<CameraBrain>();
}

void BuildFighter(Scene& s, const PlayerFightSetup& setup, PlayerFightScene& out) {
    GameObject* object = s.Create("player");
    out.girl = AddModel(s, object, "Girl", true);
    out.boy = AddModel(s, object, "Boy", false);
    GameObject* hit = Child(s, object, "hitParticle");
    hit->AddComponent<ParticleEffect>();
    hit->AddComponent<AudioSource>();
    hit->AddComponent<AudioSource>();
    out.barParent = Child(s, object, "barParent");
    out.barMeter = Child(s, out.barParent, "barMeter");
    Child(s, out.barMeter, "arrow");
    Child(s, out.barMeter, "zones");
    out.arena = s.Create("Arena");

    Player* fighter = object->AddComponent<Player>();
    fighter->isBonus = setup.bonusFight;
    fighter->femaleplayer = out.girl;
    fighter->malePlayer = out.boy;
    fighter->anim = out.girl;
    fighter->hitParticle = hit;
    fighter->barMeter = out.barMeter;
    fighter->FightingArena = out.arena;
    out.fighter = fighter;
    out.ui->player = object;
}

void BuildEnemy(Scene& s, const PlayerFightSetup& setup, PlayerFightScene& out) {
    GameObject* object = s.Create("enemy");
    object->transform.SetPosition({0.0f, 0.0f, 3.0f});
    Enemy* enemy = object->AddComponent<Enemy>();
    enemy->isBonus = setup.bonusFight;
    enemy->enemy_total_health = 100;
    GameObject* model = Child(s, object, "Girl");
    model->AddComponent<SkinnedMesh>();
    out.enemyAnimator = model->AddComponent<Animator>();
    enemy->anim = out.enemyAnimator;
    enemy->femaleplayer = out.enemyAnimator;
    enemy->blendshape = model->GetComponent<SkinnedMesh>();

    GameObject* crate = Child(s, object, "bonusHitObject", setup.bonusFight);
    out.crateLook = crate->AddComponent<MeshRenderer>();
    out.crateAnimator = crate->AddComponent<Animator>();
    for (int i = 0; i < 3; ++i) {
        GameObject* piece = Child(s, crate, "piece (" + std::to_string(i) + ")", false);
        piece->AddComponent<Rigidbody>()->SetIsKinematic(true);
    }
    enemy->bonusHitObject = crate;
    enemy->bonusAnim = out.crateAnimator;
    enemy->bonusMesh = out.crateLook;
    out.crate = crate;
    out.enemy = enemy;
}

void BuildCharacterSwitch(Scene& s) {
    GameObject* object = s.Create("Characters");
    auto* characters = object->AddComponent<Charactermanager>();
    characters->femaleAnim = Child(s, object, "RunGirl")->AddComponent<Animator>();
    characters->maleAnim = Child(s, object, "RunBoy")->AddComponent<Animator>();
}

}  // namespace

PlayerFightScene PlayerFightScene::Build(const PlayerFightSetup& setup) {
    PlayerFightScene scene;
    scene.world = TestWorld::WithScene([&](Scene& s) {
        Prefs::SetInt(PrefKeys::genders, setup.gender);
        BuildInterface(s, scene);
        BuildManager(s, scene);
        BuildFighter(s, setup, scene);
        BuildEnemy(s, setup, scene);
        BuildCharacterSwitch(s);
        if (setup.withAudioManager) BuildAudioManager(*s.Create("AudioManager"));
    });
    scene.world->Step();
    if (setup.withAudioManager) scene.audio = AudioManager::instance.get();
    if (!setup.enemyActs) scene.enemy->SetEnabled(false);
    return scene;
}

void PlayerFightScene::BeginFight() {
    fighter->player_total_health = 100.0f;  // the runner's hand-over at the finish line
    ui->LoadPlayerHealth();
    world->Step();
}

void PlayerFightScene::BeginFightUntilFirstTurn(float enemyHealth) {
    BeginFight();
    ui->ReducedEHealth = enemyHealth;
    ui->ReducedPHealth = 100.0f;
    world->StepSeconds(kFightStart + 0.05f);
}

void PlayerFightScene::Tap() {
    world->Press(270.0f, 480.0f);
    world->Step();
    world->Release();
}

void PlayerFightScene::DealBlow(float blow) {
    fighter->isReadyToTap = true;
    ui->ReducedEHealth -= blow;
}

bool PlayerFightScene::TapAndDeal(float blow) {
    const bool accepted = fighter->CanTap();
    Tap();
    if (accepted) DealBlow(blow);
    return accepted;
}

Animator& PlayerFightScene::shownModel() const { return *fighter->anim; }
