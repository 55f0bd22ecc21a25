#include "tests/game/fight/EnemyTestLevel.h"

#include <memory>

#include "content/prefabs/AudioManagerPrefab.h"
#include "content/prefabs/FighterPrefab.h"
#include "content/prefabs/SharedClips.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"

using namespace engine;

namespace {

GameObject* Child(Scene& scene, GameObject* parent, std::string name, bool active = true) {
    GameObject* object = scene.Create(std::move(name), parent);
    object->SetActive(active);
    return object;
}

Slider* AddBar(Scene& scene, GameObject* parent, std::string name) {
    auto* slider = scene.Create(std::move(name), parent)->AddComponent<Slider>();
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(300.0f);
    slider->SetValue(100.0f);
    return slider;
}

void BuildManager(Scene& s, EnemyLevelParts& out) {
    GameObject* camera = s.Create("Main Camera");
    camera->tag = "MainCamera";
    out.brain = camera->AddComponent<CameraBrain>();

    GameObject* object = s.Create("LevelManager");
    out.manager = object->AddComponent<Gamemanager>();
    out.manager->endCam_Enemy = Child(s, object, "endCam_Enemy", false);
    out.manager->popEffects = Child(s, object, "popEffects", false);
    out.finalSound = object->AddComponent<AudioSource>();
    out.finalSound->SetClip(SharedClip("finalSound"));
}

void BuildFighterStandIn(Scene& s, const EnemyLevelSetup& setup, EnemyLevelParts& out) {
    GameObject* object = s.Create("player");
    out.fighter = object->AddComponent<Player>();
    out.fighter->isBonus = setup.bonusFight;
    GameObject* model = s.Create("Girl", object);
    out.fighterAnim = model->AddComponent<Animator>();
    out.fighter->anim = out.fighterAnim;
    out.fighter->femaleplayer = out.fighterAnim;
    out.barMeter = Child(s, object, "barMeter");
    Child(s, out.barMeter, "arrow");
    Child(s, out.barMeter, "zones");
    out.fighter->barMeter = out.barMeter;
}

void BuildInterface(Scene& s, EnemyLevelParts& out) {
    GameObject* canvas = s.Create("Canvas");
    InGameUI* ui = s.Create("InGameUI", canvas)->AddComponent<InGameUI>();
    ui->player_slider = AddBar(s, canvas, "PlayerBar");
    ui->dummyPlayerSlider = AddBar(s, canvas, "PlayerDummyBar");
    ui->enemy_slider = AddBar(s, canvas, "EnemyBar");
    ui->dummyEnemySlider = AddBar(s, canvas, "EnemyDummyBar");
    for (int i = 0; i < kHeaderPortraits; ++i) {
        ui->blackEnemyHeader.push_back(Sprite{"black" + std::to_string(i), nullptr});
        ui->whiteEnemyHeader.push_back(Sprite{"white" + std::to_string(i), nullptr});
    }
    out.ui = ui;
}

}  // namespace

EnemyTestLevel EnemyTestLevel::Build(const EnemyLevelSetup& setup) {
    // The builder runs again on every reload of the scene, after this function has returned:
    // it owns its copy of the setup and writes into a level record that stays alive.
    auto built = std::make_shared<EnemyLevelParts>();
    auto storeWritten = std::make_shared<bool>(false);
    auto world = TestWorld::WithScene([setup, built, storeWritten](Scene& s) {
        // The stored values are the test's starting point, not something a reload resets.
        if (!*storeWritten)
            for (const auto& [key, value] : setup.storedInts) Prefs::SetInt(key, value);
        *storeWritten = true;
        if (setup.withAudioManager) BuildAudioManager(*s.Create("AudioManager"));
        s.Create("Characters")->AddComponent<Charactermanager>();
        BuildManager(s, *built);
        BuildFighterStandIn(s, setup, *built);

        LevelDescription description;
        description.isBonus = setup.bonusFight;
        description.onlyFighting = true;
        built->enemy = BuildEnemy(s, LevelLayout::For(description), description);
        BuildInterface(s, *built);
    });
    world->Step();
    EnemyTestLevel level;
    static_cast<EnemyLevelParts&>(level) = *built;
    level.world = std::move(world);
    // The hidden fighter's scene start has not run; give it the links that start would take.
    level.fighter->eInstance = level.enemy;
    level.fighter->gM = level.manager;
    level.fighter->UI = level.ui;
    return level;
}

void EnemyTestLevel::GiveEnemyTheTurn() {
    manager->startFighting = true;
    enemy->isEnemyTurn = true;
    fighter->isReadyToTap = false;
}
