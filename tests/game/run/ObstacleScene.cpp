#include "tests/game/run/ObstacleScene.h"

#include <stdexcept>
#include <string>

#include "content/level/TrackItemTypes.h"
#include "content/prefabs/track/TrackItemPlaceholder.h"
#include "content/prefabs/track/TrackItemPrefabs.h"
#include "engine/audio/AudioClipGenerator.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/shell/AudioManager.h"

using engine::GameObject;

namespace {

constexpr const char* kSoundNames[] = {"threadmill", "threadmill1", "bigjump", "ilikeit",
                                       "smalljump",  "pole",        "polewow", "hurt"};

std::vector<Sound> ObstacleSounds() {
    std::vector<Sound> sounds;
    for (const char* name : kSoundNames) {
        Sound s;
        s.name = name;
        s.clip = engine::AudioClipGenerator::Tone(name, 440.0f, 5.0f);
        s.loop = std::string(name) == "threadmill";
        sounds.push_back(std::move(s));
    }
    return sounds;
}

}  // namespace

TrackItem MakeItem(TrackItemType type, const glm::vec3& position) {
    TrackItem item;
    item.type = type;
    item.position = position;
    item.size = InfoOf(type).defaultSize;
    return item;
}

ObstacleScene ObstacleScene::Build(std::vector<TrackItem> trackItems, float startHealth, bool gravity) {
    ObstacleScene s;
    InGameUI::isFail = false;
    s.world = TestWorld::WithScene([&s, &trackItems, startHealth, gravity](engine::Scene& scene) {
        GameObject* camera = scene.Create("Main Camera");
        camera->tag = "MainCamera";
        s.brain = camera->AddComponent<engine::CameraBrain>();
        camera->AddComponent<engine::AudioListener>();
        scene.Create("AudioManager")->AddComponent<AudioManager>()->sounds = ObstacleSounds();

        GameObject* runnerObject = scene.Create("Runner");
        runnerObject->tag = "WalkingPlayer";
        runnerObject->transform.SetPosition(away);
        s.body = runnerObject->AddComponent<engine::Rigidbody>();
        s.body->SetUseGravity(gravity);
        s.body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        auto* capsule = runnerObject->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.75f);
        capsule->SetCenter({0.0f, 0.875f, 0.0f});
        s.follower = runnerObject->AddComponent<engine::SplineFollower>();
        s.follower->followSpeed = 8.0f;
        s.follower->SetEnabled(false);
        s.runnerAnim = runnerObject->AddComponent<engine::Animator>();
        s.runner = runnerObject->AddComponent<Walking_Player>();
        // The tests move the runner themselves; its methods still run when called.
        s.runner->SetEnabled(false);
        s.runner->rb = s.body;
        s.runner->SF = s.follower;
        s.runner->anim = s.runnerAnim;
        s.extraCam = scene.Create("extraCam");
        s.extraCam->AddComponent<engine::VirtualCamera>();
        s.extraCam->SetActive(false);
        s.runner->extraCam = s.extraCam;
        s.bodyValue = runnerObject->AddChild("slider")->AddComponent<engine::Slider>();
        s.bodyValue->SetMaxValue(500.0f);
        s.bodyValue->SetValue(startHealth);
        s.runner->slider = s.bodyValue;
        s.runner->playersliderValue = startHealth;

        GameObject* uiObject = scene.Create("UI");
        s.ui = uiObject->AddComponent<InGameUI>();
        s.ui->SetEnabled(false);
        s.health = uiObject->AddChild("healthShowSlider")->AddComponent<engine::Slider>();
        s.health->SetMaxValue(500.0f);
        s.health->SetValue(startHealth);
        s.ui->healthShowSlider = s.health;
        s.gamePlayPanel = uiObject->AddChild("gamePlayPanel");
        s.failPanel = uiObject->AddChild("levelRunFailPanel");
        s.failPanel->SetActive(false);
        s.ui->gamePlayPanel = s.gamePlayPanel;
        s.ui->levelRunFailPanel = s.failPanel;
        s.ui->walkingPlayer = s.runner;

        GameObject* container = scene.Create("TrackItems");
        TrackItemCounter counter;
        for (const TrackItem& item : trackItems) {
            GameObject* placed = BuildTrackItemPlaceholder(*container, item, counter);
            DressTrackItem(*placed, item);
            s.items.push_back(placed);
        }
    });
    InGameUI::instance = s.ui;
    engine::Time::SetTimeScale(1.0f);
    s.world->Step(2);
    return s;
}

void ObstacleScene::MoveRunner(const glm::vec3& position) {
    body->gameObject().transform.SetPosition(position);
    world->Step(3);
}

engine::AudioSource& ObstacleScene::Sound(std::string_view name) const {
    for (const ::Sound& s : AudioManager::instance->sounds)
        if (s.name == name) return *s.source;
    throw std::runtime_error("no sound " + std::string(name));
}

void ObstacleScene::StopSounds() const {
    for (const ::Sound& s : AudioManager::instance->sounds) s.source->Stop();
}
