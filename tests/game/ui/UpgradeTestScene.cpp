#include "tests/game/ui/UpgradeTestScene.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/fight/Player.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"

using namespace engine;

namespace {

GameObject* Child(Scene& s, GameObject* parent, std::string name, bool active = true) {
    GameObject* object = s.Create(std::move(name), parent);
    object->SetActive(active);
    return object;
}

Text* AddText(Scene& s, GameObject* parent, std::string name) {
    return s.Create(std::move(name), parent)->AddComponent<Text>();
}

// upgrades/<kind>Upgrade/<button>/{value/total, upgradeObj, adsObj, on0, on1, off0, off1} and
// the hint beside the button, as the level content lays a button out.
UpgradeButton BuildButton(Scene& s, GameObject* upgrades, const std::string& kind, engine::Ref<engine::Text>& total,
                          engine::Ref<ObjectShake>& shake) {
    UpgradeButton b;
    GameObject* group = Child(s, upgrades, kind + "Upgrade");
    b.button = Child(s, group, kind + "Button");
    shake = b.button->AddComponent<ObjectShake>();
    shake->increamentScale = 1.2f;
    shake->scaleTime = 0.1f;
    b.valueDisplay = Child(s, b.button, kind + "Value", false);
    total = AddText(s, b.valueDisplay, kind + "Total");
    b.upgradeObj = Child(s, b.button, kind + "UpgradeObj", false);
    b.adsObj = Child(s, b.button, kind + "AdsObj", false);
    b.objOn = {Child(s, b.button, kind + "On0"), Child(s, b.button, kind + "On1"),
               Child(s, group, kind + "Hint", false)};
    b.objOff = {Child(s, b.button, kind + "Off0"), Child(s, b.button, kind + "Off1")};
    return b;
}

std::vector<engine::Ref<GameObject>> Refs(const std::vector<GameObject*>& objects) {
    return {objects.begin(), objects.end()};
}

void BuildInterface(Scene& s, UpgradeScene& out) {
    GameObject* canvas = s.Create("Canvas");
    InGameUI* ui = s.Create("InGameUI", canvas)->AddComponent<InGameUI>();
    ui->coinText = AddText(s, canvas, "Coins");
    ui->healthShowSlider = s.Create("HealthShow", canvas)->AddComponent<Slider>();
    ui->healthShowSlider->SetMaxValue(100);

    GameObject* popup = Child(s, canvas, "NoAdsPopup", false);
    ui->menuNoAds = Child(s, popup, "NoAdsMenu")->AddComponent<Animator>();
    out.noAdsPopup = popup;

    GameObject* upgrades = Child(s, canvas, "upgrades");
    out.health = BuildButton(s, upgrades, "health", ui->totalHealthText, ui->healthShake);
    out.strength = BuildButton(s, upgrades, "strength", ui->totalStrengthText, ui->strengthShake);
    out.levelTwoHint = Child(s, upgrades, "upgradeHint");

    ui->healthCoinText = AddText(s, out.health.upgradeObj, "healthCoinText");
    ui->healthUpgradeObj = out.health.upgradeObj;
    ui->healthAdsObj = out.health.adsObj;
    ui->healthObjOn = Refs(out.health.objOn);
    ui->healthObjOff = Refs(out.health.objOff);
    ui->strengthCoinText = AddText(s, out.strength.upgradeObj, "strengthCoinText");
    ui->strengthUpgradeObj = out.strength.upgradeObj;
    ui->strengthAdsObj = out.strength.adsObj;
    ui->strengthObjOn = Refs(out.strength.objOn);
    ui->strengthObjOff = Refs(out.strength.objOff);
    out.ui = ui;
}

void BuildLevel(Scene& s, const UpgradeSetup& setup, UpgradeScene& out) {
    GameObject* runnerObject = s.Create("Runner");
    out.runner = runnerObject->AddComponent<Walking_Player>();
    out.bodySlider = s.Create("BodySlider", runnerObject)->AddComponent<Slider>();
    out.runner->slider = out.bodySlider;
    out.healthEffect = s.Create("HealthEffect", runnerObject)->AddComponent<ParticleEffect>();
    out.strengthEffect = s.Create("StrengthEffect", runnerObject)->AddComponent<ParticleEffect>();
    out.runner->healthEffect = out.healthEffect;
    out.runner->strengthEffect = out.strengthEffect;

    out.bar = s.Create("BarMeter")->AddComponent<BarMeter>();
    s.Create("Fighter")->AddComponent<Player>()->isBonus = setup.bonusFight;

    s.Create("Main Camera")->AddComponent<AudioListener>();
    Sound button;
    button.name = "button";
    button.clip = AudioClipGenerator::Tone("button", 440.0f, 2.0f);
    s.Create("AudioManager")->AddComponent<AudioManager>()->sounds = {button};

    if (setup.withServices) {
        GameObject* services = s.Create("Services");
        services->AddComponent<admanager>();
        services->AddComponent<pluginScript>();
    }
}

}  // namespace

UpgradeScene UpgradeScene::Build(const UpgradeSetup& setup) {
    UpgradeScene level;
    InGameUI::isFail = setup.failFlag;
    level.world = TestWorld::WithScene([&](Scene& s) {
        for (const auto& [key, value] : setup.storedInts) Prefs::SetInt(key, value);
        BuildInterface(s, level);
        BuildLevel(s, setup, level);
    });
    level.world->Step();
    return level;
}

int UpgradeScene::Stored(const char* key) const { return Prefs::GetInt(key, -1); }

bool UpgradeScene::ButtonSoundPlayed() const {
    for (const Sound& sound : AudioManager::instance->sounds)
        if (sound.name == "button") return sound.source && sound.source->isPlaying();
    return false;
}
