/*
 * Builds the level the pickup tests share and gives them short ways to add items, move the runner
 * and ask about sounds. Build places the runner away from the items, lets the caller's callback
 * add its own, boots the level and then sets the starting health. MoveRunnerTo relies on the
 * pointers Build stored. The item choice is kept in static fields, so ResetPickupChoice has to be
 * called separately for each test.
 */
#include "tests/game/run/PickupTestScene.h"

#include <stdexcept>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/shell/AudioManager.h"

using namespace engine;

Burger* AddTestBurger(Scene& scene, const glm::vec3& position) {
    return PlaceTrackItem(scene, MakeItem(TrackItemType::burger, position))->GetComponent<Burger>();
}

Cucumber* AddTestCucumber(Scene& scene, const glm::vec3& position) {
    return PlaceTrackItem(scene, MakeItem(TrackItemType::cucumber, position))->GetComponent<Cucumber>();
}

Cucumber* AddTestCucumberWall(Scene& scene, const glm::vec3& position) {
    return PlaceTrackItem(scene, MakeItem(TrackItemType::cucumberWall, position))->GetComponent<Cucumber>();
}

std::vector<bool> ShownItems(const GameObject& pickup) {
    std::vector<bool> shown;
    // The first child is the holder of the item models, so the pickup must have one.
    const GameObject* models = pickup.child(0);
    for (std::size_t i = 0; i < models->childCount(); ++i) shown.push_back(models->child(i)->activeSelf());
    return shown;
}

PickupTestScene PickupTestScene::Build(Setup setup) {
    PickupTestScene out;
    TestLevelSetup level;
    level.storedInts = setup.storedInts;
    level.withServices = false;
    // Holds the setup by reference, which works because the level is booted before Build returns.
    level.afterBuild = [&setup](Scene& scene) {
        GameObject* runner = scene.FindByName("walkingPlayer");
        runner->transform.SetPosition(kRunnerAway);
        runner->GetComponent<Rigidbody>()->SetUseGravity(false);
        if (setup.extra) setup.extra(scene);
    };
    out.world = BootTestLevel(level);
    out.ui = InGameUI::instance.get();
    out.runner = out.world->FindComponent<Walking_Player>();
    out.runnerObject = &out.runner->gameObject();
    // These come after the boot, so the level's start cannot replace the starting value.
    out.runner->slider->SetValue(kStartHealth);
    out.runner->playersliderValue = kStartHealth;
    out.ui->healthShowSlider->SetValue(kStartHealth);
    return out;
}

void PickupTestScene::MoveRunnerTo(const glm::vec3& position) {
    runnerObject->transform.SetPosition(position);
    world->Step(2);
}

// A missing sound player or source counts as silence, but an unknown name throws, so a misspelt
// name cannot pass as a sound that is not playing.
bool PickupTestScene::SoundPlaying(std::string_view name) {
    if (!AudioManager::instance) return false;
    for (const Sound& s : AudioManager::instance->sounds)
        if (s.name == name) return s.source && s.source->isPlaying();
    throw std::runtime_error("no sound " + std::string(name));
}

void ResetPickupChoice() {
    Burger::isRandom = false;
    Burger::randomItemNo = 0;
    Cucumber::isThinRandom = false;
    Cucumber::ThinrandomItemNo = 0;
}
