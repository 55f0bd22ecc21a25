/*
 * Boots one test level and gathers the objects that upgrade checks look at. Build turns an
 * UpgradeSetup into the kit's settings and passes SplitButtonLists as the hook that gives both
 * buttons' on and off lists fresh child objects. ButtonOf then reads those same lists back from
 * the interface, so the tests hold the objects the button code switches. The pointers in the
 * result do not own anything; the world kept beside them does.
 */
#include "tests/game/ui/UpgradeTestScene.h"

#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/SceneAccess.h"
#include "engine/ui/Text.h"
#include "game/fight/Player.h"
#include "tests/support/level/TestLevel.h"

using namespace engine;

namespace {

// Scene 3 is the level whose start screen holds the level-2 hint shown.
constexpr int kHintScene = 3;

GameObject* Mark(GameObject& button, const std::string& name) { return button.AddChild(name); }

// The level's button keeps its looks, value display and hint; its on and off lists get marks of
// their own (the content shares the two looks between them), so each step of the button code
// can be seen apart. The value display starts hidden, so the level start's showing it is seen.
void SplitLists(GameObject& button, const std::string& kind, const Ref<Text>& total,
                std::vector<Ref<GameObject>>& objOn, std::vector<Ref<GameObject>>& objOff) {
    if (total)
        if (GameObject* display = total->gameObject().parent()) display->SetActive(false);
    // The hint has to be read before objOn is overwritten below. A list with fewer than three
    // entries yields an empty reference instead of an out-of-range read.
    const Ref<GameObject> hint = objOn.size() > 2 ? objOn[2] : Ref<GameObject>();
    // The hint goes back to index 2, the place UpgradeButton::hint() reads.
    objOn = {Mark(button, kind + "On0"), Mark(button, kind + "On1"), hint};
    objOff = {Mark(button, kind + "Off0"), Mark(button, kind + "Off1")};
}

void SplitButtonLists(Scene& scene) {
    InGameUI* ui = BuiltInterface(scene);
    if (!ui || !ui->healthShake || !ui->strengthShake) return;
    SplitLists(ui->healthShake->gameObject(), "health", ui->totalHealthText, ui->healthObjOn, ui->healthObjOff);
    SplitLists(ui->strengthShake->gameObject(), "strength", ui->totalStrengthText, ui->strengthObjOn,
               ui->strengthObjOff);
}

// Keeps order and length, so an empty reference still takes up its place and index 2 remains the
// hint.
std::vector<GameObject*> Objects(const std::vector<Ref<GameObject>>& refs) {
    std::vector<GameObject*> objects;
    for (const auto& ref : refs) objects.push_back(ref.get());
    return objects;
}

// Dereferences shake and total, so both must be set. The shake sits on the button itself, while
// the value display is the parent of the text.
UpgradeButton ButtonOf(const Ref<ObjectShake>& shake, const Ref<Text>& total, const Ref<GameObject>& upgradeObj,
                       const Ref<GameObject>& adsObj, const std::vector<Ref<GameObject>>& objOn,
                       const std::vector<Ref<GameObject>>& objOff) {
    UpgradeButton b;
    b.button = &shake->gameObject();
    b.valueDisplay = total->gameObject().parent();
    b.upgradeObj = upgradeObj.get();
    b.adsObj = adsObj.get();
    b.objOn = Objects(objOn);
    b.objOff = Objects(objOff);
    return b;
}

}  // namespace

UpgradeScene UpgradeScene::Build(const UpgradeSetup& setup) {
    // The flag is static and outlives a level, so it is assigned on every build, false included;
    // otherwise an earlier test's value would carry over.
    InGameUI::isFail = setup.failFlag;
    TestLevelSetup kit;
    kit.kind = setup.bonusFight ? LevelKind::bonus : LevelKind::normal;
    kit.storedInts = setup.storedInts;
    kit.withServices = setup.withServices;
    kit.afterBuild = SplitButtonLists;
    UpgradeScene level;
    level.world = BootTestLevel(kit, kHintScene);
    InGameUI* ui = InGameUI::instance.get();
    level.ui = ui;
    level.runner = FindObjectOfType<Walking_Player>();
    level.bodySlider = level.runner->slider.get();
    level.healthEffect = level.runner->healthEffect.get();
    level.strengthEffect = level.runner->strengthEffect.get();
    level.bar = BarMeter::instance.get();
    level.health = ButtonOf(ui->healthShake, ui->totalHealthText, ui->healthUpgradeObj, ui->healthAdsObj,
                            ui->healthObjOn, ui->healthObjOff);
    level.strength = ButtonOf(ui->strengthShake, ui->totalStrengthText, ui->strengthUpgradeObj, ui->strengthAdsObj,
                              ui->strengthObjOn, ui->strengthObjOff);
    // The hint is found by position: two levels above the strength button, then the child at index
    // 2.
    GameObject* upgrades = level.strength.button->parent() ? level.strength.button->parent()->parent() : nullptr;
    level.levelTwoHint = upgrades ? upgrades->child(2) : nullptr;
    level.noAdsPopup = ui->menuNoAds ? ui->menuNoAds->gameObject().parent() : nullptr;
    return level;
}

// -1 marks a key with no stored value, which lets a test tell "never written" from a written
// number.
int UpgradeScene::Stored(const char* key) const { return Prefs::GetInt(key, -1); }

bool UpgradeScene::ButtonSoundPlayed() const {
    // The first sound with this name decides. It must still be playing when asked, so call this
    // soon after the click.
    for (const Sound& sound : AudioManager::instance->sounds)
        if (sound.name == "button") return sound.source && sound.source->isPlaying();
    return false;
}
