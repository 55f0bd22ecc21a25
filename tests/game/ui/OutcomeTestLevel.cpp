#include "tests/game/ui/OutcomeTestLevel.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/Gamemanager.h"
#include "game/services/admanager.h"
#include "game/services/pluginScript.h"

using namespace engine;

namespace {

constexpr int kFirstLevelScene = 2;
constexpr int kLastLevelScene = 30;

GameObject* Hidden(Scene& s, GameObject* parent, std::string name) {
    GameObject* object = s.Create(std::move(name), parent);
    object->SetActive(false);
    return object;
}

Text* AddText(Scene& s, GameObject* parent, std::string name) {
    return s.Create(std::move(name), parent)->AddComponent<Text>();
}

// Each place: child 0 "done", child 1 "current", child 2 its number, and its bounce.
void BuildStrip(Scene& s, GameObject* canvas, InGameUI& ui) {
    GameObject* strip = s.Create("levelProgress", canvas);
    for (int i = 0; i < kOutcomeStripPlaces; ++i) {
        GameObject* place = s.Create("place" + std::to_string(i), strip);
        Hidden(s, place, "done");
        Hidden(s, place, "current");
        AddText(s, place, "number");
        place->AddComponent<Animator>()->SetEnabled(false);
    }
    ui.levelProgress = strip;
    ui.stage1 = s.Create("stage1", canvas)->AddComponent<Image>();
    ui.stage2 = s.Create("stage2", canvas)->AddComponent<Image>();
    for (int i = 0; i < kOutcomeStagePictures; ++i) ui.levelprogresSprites.push_back(OutcomeTestLevel::StagePicture(i));
}

void BuildInterface(Scene& s, const OutcomeLevelKind& kind) {
    GameObject* canvas = s.Create("Canvas");
    auto* ui = s.Create("InGameUI", canvas)->AddComponent<InGameUI>();
    ui->onlyFighting = kind.onlyFighting;
    ui->header = s.Create("header", canvas);
    ui->coinText = AddText(s, ui->header.get(), "coinText");
    ui->levelwinPanel = Hidden(s, canvas, "levelwinPanel");
    ui->WincoinText = AddText(s, ui->levelwinPanel.get(), "WincoinText");
    ui->levelFailPanel = Hidden(s, canvas, "levelFailPanel");
    ui->FailcoinText = AddText(s, ui->levelFailPanel.get(), "FailcoinText");
    ui->bonusItemUnlockPanel = Hidden(s, canvas, "bonusItemUnlockPanel");
    ui->boy_bonusItemUnlockPanel = Hidden(s, canvas, "boy_bonusItemUnlockPanel");
    ui->RateUsPanel = Hidden(s, canvas, "RateUsPanel");
    ui->groupA = Hidden(s, canvas, "groupA");
    ui->groupB = Hidden(s, canvas, "groupB");
    BuildStrip(s, canvas, *ui);
}

void BuildFight(Scene& s, const OutcomeLevelKind& kind) {
    s.Create("LevelManager")->AddComponent<Gamemanager>();
    GameObject* fighterObject = s.Create("player");
    auto* fighter = fighterObject->AddComponent<Player>();
    fighter->isBonus = kind.bonusFight;
    fighter->isFlying = kind.flyLevel;
    s.Create("Enemy")->AddComponent<Enemy>();
}

void BuildServices(Scene& s) {
    s.Create("admanager")->AddComponent<admanager>();
    s.Create("pluginScript")->AddComponent<pluginScript>();
}

}  // namespace

OutcomeTestLevel::OutcomeTestLevel(OutcomeLevelKind kind) {
    BuildList list;
    for (int index = kFirstLevelScene; index <= kLastLevelScene; ++index)
        list.Add(index, "Level" + std::to_string(index), [kind](Scene& s) {
            BuildInterface(s, kind);
            BuildFight(s, kind);
            BuildServices(s);
        });
    world_ = std::make_unique<TestWorld>(std::move(list));
}

void OutcomeTestLevel::Open(int index, const std::vector<std::pair<std::string, int>>& storedInts) {
    for (const auto& [key, value] : storedInts) world_->store().SetInt(key, value);
    world_->Boot(index);
    world_->Step();
}

void OutcomeTestLevel::Step() { world_->Step(2); }

InGameUI& OutcomeTestLevel::ui() { return *InGameUI::instance; }
Enemy& OutcomeTestLevel::enemy() { return *Enemy::instance; }
int OutcomeTestLevel::activeScene() { return world_->engine().activeSceneIndex(); }
int OutcomeTestLevel::StoredInt(const std::string& key, int defaultValue) {
    return world_->store().GetInt(key, defaultValue);
}

Sprite OutcomeTestLevel::StagePicture(int index) { return Sprite{"stage" + std::to_string(index), nullptr}; }
