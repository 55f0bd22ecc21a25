#include "tests/game/ui/LevelUiScene.h"

#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

GameObject* Child(Scene& scene, GameObject* parent, std::string name, bool active = true) {
    GameObject* object = scene.Create(std::move(name), parent);
    object->SetActive(active);
    return object;
}

Slider* AddSlider(Scene& scene, GameObject* parent, std::string name, float minimum, float maximum, float value) {
    auto* slider = scene.Create(std::move(name), parent)->AddComponent<Slider>();
    slider->SetMinValue(minimum);
    slider->SetMaxValue(maximum);
    slider->SetValue(value);
    return slider;
}

Text* AddText(Scene& scene, GameObject* parent, std::string name) {
    return scene.Create(std::move(name), parent)->AddComponent<Text>();
}

Image* AddImage(Scene& scene, GameObject* parent, std::string name) {
    auto* image = scene.Create(std::move(name), parent)->AddComponent<Image>();
    image->raycastTarget = false;  // the tests tap the screen; no image may catch it
    return image;
}

void BuildInterface(Scene& s, const LevelUiSetup& setup, LevelUiScene& out) {
    GameObject* canvas = s.Create("Canvas");
    InGameUI* ui = s.Create("InGameUI", canvas)->AddComponent<InGameUI>();
    ui->onlyFighting = setup.onlyFighting;

    ui->player_slider = AddSlider(s, canvas, "PlayerBar", kFightBarMinimum, 200, 0);
    ui->enemy_slider = AddSlider(s, canvas, "EnemyBar", kFightBarMinimum, 200, 0);
    ui->dummyPlayerSlider = AddSlider(s, canvas, "PlayerDummyBar", kFightBarMinimum, 200, 0);
    ui->dummyEnemySlider = AddSlider(s, canvas, "EnemyDummyBar", kFightBarMinimum, 200, 0);
    ui->healthShowSlider = AddSlider(s, canvas, "HealthShow", 0, 100, 100);
    ui->player_health = AddText(s, canvas, "PlayerHealthText");
    ui->enemy_health = AddText(s, canvas, "EnemyHealthText");
    ui->healthShowNo = AddText(s, canvas, "HealthShowNo");
    ui->levelNumber = AddText(s, canvas, "LevelNumber");
    ui->coinText = AddText(s, canvas, "Coins");
    ui->totalHealthText = AddText(s, canvas, "TotalHealth");
    ui->totalStrengthText = AddText(s, canvas, "TotalStrength");
    ui->healthCoinText = AddText(s, canvas, "HealthPrice");
    ui->strengthCoinText = AddText(s, canvas, "StrengthPrice");
    ui->CharNam = AddText(s, canvas, "CharName");
    ui->Names = {"Mia", "Zoe"};

    ui->sideBarImage = AddImage(s, canvas, "SideBar");
    ui->heart = Child(s, canvas, "Heart");
    ui->heartAnim = Child(s, canvas, "HeartBeat")->AddComponent<Animator>();
    ui->help = Child(s, canvas, "Help");
    ui->menButton = Child(s, canvas, "MenButton");
    ui->womenButton = Child(s, canvas, "WomenButton");

    GameObject* smile = Child(s, canvas, "Smile", false);
    AddImage(s, smile, "Reaction");
    Child(s, smile, "Perfect", false);
    ui->smile = smile;

    ui->startCam = Child(s, canvas, "StartCam", false);
    ui->videoUI = Child(s, canvas, "VideoUI", false);
    ui->ShakeText = Child(s, canvas, "ShakeText", false);
    ui->ToTurnOn = {Child(s, canvas, "FightHud", false), Child(s, canvas, "FightHint", false)};

    GameObject* popup = Child(s, canvas, "NoAdsPopup", false);
    ui->menuNoAds = Child(s, popup, "NoAdsMenu")->AddComponent<Animator>();
    out.noAdsPopup = popup;
    ui->bonusChoice = {Child(s, canvas, "Choice1", false), Child(s, canvas, "Choice2", false)};
    out.ui = ui;
}

void BuildCharacters(Scene& s, const LevelUiSetup& setup, LevelUiScene& out) {
    GameObject* managerObject = s.Create("Gamemanager");
    out.manager = managerObject->AddComponent<Gamemanager>();
    out.manager->starBlast = Child(s, managerObject, "StarBlast", false);

    GameObject* fighterObject = s.Create("Fighter");
    out.fighter = fighterObject->AddComponent<Player>();
    out.fighter->isBonus = setup.bonusFight;
    out.fighterBody = s.Create("FighterBody", fighterObject)->AddComponent<SkinnedMesh>();
    out.fighter->blendshape = out.fighterBody;
    out.barMeter = Child(s, fighterObject, "BarMeter");
    Child(s, out.barMeter, "Arrow");
    Child(s, out.barMeter, "Number");
    out.fighter->barMeter = out.barMeter;
    out.ui->player = fighterObject;

    GameObject* enemyObject = s.Create("Enemy");
    out.enemy = enemyObject->AddComponent<Enemy>();
    out.enemy->enemy_total_health = 60;  // a bonus fight's breakable object keeps this
    out.enemyBody = s.Create("EnemyBody", enemyObject)->AddComponent<SkinnedMesh>();
    out.enemy->blendshape = out.enemyBody;

    GameObject* runnerObject = s.Create("Runner");
    out.runner = runnerObject->AddComponent<Walking_Player>();
    GameObject* bodies = s.Create("Characters", runnerObject);
    out.characters = bodies->AddComponent<Charactermanager>();
    GameObject* girl = s.Create("Girl", bodies);
    GameObject* boy = s.Create("Boy", bodies);
    out.characters->femaleAnim = girl->AddComponent<Animator>();
    out.characters->femalemesh = girl->AddComponent<SkinnedMesh>();
    out.characters->maleAnim = boy->AddComponent<Animator>();
    out.characters->malemesh = boy->AddComponent<SkinnedMesh>();
}

}  // namespace

LevelUiScene LevelUiScene::Build(const LevelUiSetup& setup) {
    LevelUiScene level;
    level.world = TestWorld::WithScene([&](Scene& s) {
        for (const auto& [key, value] : setup.storedInts) Prefs::SetInt(key, value);
        BuildInterface(s, setup, level);
        BuildCharacters(s, setup, level);
    });
    // An ordinary level's fighter hides itself at creation until the fight shows it; these
    // levels start with the fight already on.
    level.fighter->gameObject().SetActive(true);
    level.world->Step();
    return level;
}
