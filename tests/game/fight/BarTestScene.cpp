#include "tests/game/fight/BarTestScene.h"

#include "content/prefabs/SharedClips.h"
#include "content/prefabs/TimingBarPrefab.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/shell/PrefKeys.h"

using namespace engine;

namespace {

Slider* AddSlider(Scene& scene, GameObject* parent, const char* name) {
    auto* slider = scene.Create(name, parent)->AddComponent<Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(200.0f);
    slider->SetValue(fixtureEnemyHealth);
    return slider;
}

void BuildInterface(Scene& s, BarTestScene& out) {
    GameObject* canvas = s.Create("Canvas");
    GameObject* object = s.Create("InGameUI", canvas);
    InGameUI* ui = object->AddComponent<InGameUI>();
    out.stopSound = object->AddComponent<AudioSource>();
    out.stopSound->SetClip(SharedClip("barStop"));
    ui->enemy_slider = AddSlider(s, canvas, "EnemyBar");
    ui->dummyEnemySlider = AddSlider(s, canvas, "EnemyDummyBar");
    ui->enemy_health = s.Create("EnemyHealthText", canvas)->AddComponent<Text>();

    GameObject* smile = s.Create("Smile", canvas);
    s.Create("Reaction", smile)->AddComponent<Image>()->raycastTarget = false;
    s.Create("Perfect", smile)->SetActive(false);
    smile->SetActive(false);
    ui->smile = smile;
    ui->happySmile = {Sprite{happySpriteName, nullptr}};
    ui->sadSmile = {Sprite{sadSpriteName, nullptr}};
    out.ui = ui;
}

}  // namespace

BarTestScene BarTestScene::Build(const BarTestSetup& setup) {
    BarTestScene scene;
    scene.world = TestWorld::WithScene([&](Scene& s) {
        Prefs::SetInt(PrefKeys::barvalue, static_cast<int>(setup.strength));
        Prefs::SetInt(PrefKeys::genders, setup.gender);
        GameObject* camera = s.Create("Main Camera");
        camera->tag = "MainCamera";
        scene.cameraDriver = camera->AddComponent<CameraBrain>();
        BuildInterface(s, scene);
        scene.manager = s.Create("Gamemanager")->AddComponent<Gamemanager>();

        GameObject* holder = s.Create("barHolder");
        scene.bar = BuildTimingBar(*holder, LevelLayout{});
        scene.arrow = scene.bar->gameObject().child(0);

        GameObject* fighterObject = s.Create("Fighter");
        scene.fighter = fighterObject->AddComponent<Player>();
        scene.fighter->isBonus = setup.bonusFight;
        scene.fighter->barMeter = &scene.bar->gameObject();
    });
    scene.world->Step();
    scene.ui->ReducedEHealth = fixtureEnemyHealth;
    // The fighter hides itself until the fight and so has not introduced itself to the interface.
    scene.ui->fightPlayer = scene.fighter;
    return scene;
}

void BarTestScene::HoldArrowAt(float x) const {
    bar->anim->Stop();
    glm::vec3 position = arrow->transform.localPosition();
    position.x = x;
    arrow->transform.SetLocalPosition(position);
}

void BarTestScene::GiveTurn() const {
    fighter->isplayerTurn = true;
    fighter->isReadyToTap = false;
}
