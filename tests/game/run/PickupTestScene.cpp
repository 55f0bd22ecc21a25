#include "tests/game/run/PickupTestScene.h"

#include <stdexcept>

#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Prefs.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Slider.h"
#include "game/run/Burger.h"
#include "game/run/Cucumber.h"
#include "game/run/PickupItems.h"
#include "game/shell/AudioManager.h"

using namespace engine;

namespace {

Sound MakeSound(std::string name) {
    Sound s;
    s.clip = AudioClipGenerator::Tone(name, 440.0f, 2.0f);
    s.name = std::move(name);
    return s;
}

GameObject* AddPickupObject(Scene& scene, std::string name, const glm::vec3& position, GameObject* parent) {
    GameObject* pickup = scene.Create(std::move(name), parent);
    pickup->tag = "obs";
    pickup->transform.SetPosition(position);
    auto* trigger = pickup->AddComponent<SphereCollider>();
    trigger->SetRadius(0.4f);
    trigger->SetCenter({0.0f, 0.3f, 0.0f});
    trigger->SetIsTrigger(true);
    GameObject* models = scene.Create("Items", pickup);
    for (int i = 0; i < PickupItems::itemKinds; ++i)
        scene.Create("Item " + std::to_string(i), models)->SetActive(false);
    return pickup;
}

}  // namespace

Burger* AddTestBurger(Scene& scene, const glm::vec3& position, GameObject* parent) {
    return AddPickupObject(scene, "burger", position, parent)->AddComponent<Burger>();
}

Cucumber* AddTestCucumber(Scene& scene, const glm::vec3& position, GameObject* parent) {
    return AddPickupObject(scene, "cucumber", position, parent)->AddComponent<Cucumber>();
}

std::vector<bool> ShownItems(const GameObject& pickup) {
    std::vector<bool> shown;
    const GameObject* models = pickup.child(0);
    for (std::size_t i = 0; i < models->childCount(); ++i) shown.push_back(models->child(i)->activeSelf());
    return shown;
}

PickupTestScene PickupTestScene::Build(Setup setup) {
    PickupTestScene out;
    out.world = TestWorld::WithScene([&out, &setup](Scene& s) {
        for (const auto& [key, value] : setup.storedInts) Prefs::SetInt(key, value);
        s.Create("Main Camera")->AddComponent<AudioListener>();
        s.Create("AudioManager")->AddComponent<AudioManager>()->sounds = {MakeSound("big"), MakeSound("small"),
                                                                          MakeSound("wall")};
        out.runnerObject = s.Create("Runner");
        out.runnerObject->tag = "WalkingPlayer";
        out.runnerObject->transform.SetPosition(kRunnerAway);
        auto* body = out.runnerObject->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        auto* collider = out.runnerObject->AddComponent<SphereCollider>();
        collider->SetRadius(0.4f);
        collider->SetCenter({0.0f, 0.4f, 0.0f});
        out.runner = out.runnerObject->AddComponent<Walking_Player>();
        auto* bodyValue = s.Create("Body Slider")->AddComponent<Slider>();
        bodyValue->SetMaxValue(100.0f);
        bodyValue->SetValue(kStartHealth);
        out.runner->slider = bodyValue;
        out.ui = s.Create("InGameUI")->AddComponent<InGameUI>();
        auto* display = s.Create("Health Slider")->AddComponent<Slider>();
        display->SetMaxValue(100.0f);
        display->SetValue(kStartHealth);
        out.ui->healthShowSlider = display;
        out.ui->walkingPlayer = out.runner;
        if (setup.extra) setup.extra(s);
    });
    out.world->Step();
    // The interface's own scene start may have looked the runner up again; it is the same one.
    out.ui->walkingPlayer = out.runner;
    out.runner->playersliderValue = kStartHealth;
    return out;
}

void PickupTestScene::MoveRunnerTo(const glm::vec3& position) {
    runnerObject->transform.SetPosition(position);
    world->Step(2);
}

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
