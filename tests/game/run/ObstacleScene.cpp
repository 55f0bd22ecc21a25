/*
 * Boots a level around a list of track items and hands the tests direct pointers to the runner,
 * its physics, the interface and the placed items. Build must come first, since MoveRunner works
 * on the world and body it fills in. The two sound helpers read the sound list of the shared
 * AudioManager instance rather than anything stored in the scene.
 */
#include "tests/game/run/ObstacleScene.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "game/shell/AudioManager.h"
#include "tests/support/level/TestLevel.h"

ObstacleScene ObstacleScene::Build(std::vector<TrackItem> trackItems, float startHealth, bool gravity) {
    ObstacleScene s;
    // This flag is static, so a fail in an earlier test would otherwise carry over into this
    // level.
    InGameUI::isFail = false;
    TestLevelSetup setup;
    setup.items = trackItems;
    setup.withServices = false;
    // The track reaches at least 10 past the furthest item: one at z 60 needs a length of 70,
    // while a longer default stays.
    for (const TrackItem& item : trackItems) setup.trackLength = std::max(setup.trackLength, item.position.z + 10.0f);
    setup.afterBuild = [gravity](engine::Scene& scene) {
        engine::GameObject* runner = scene.FindByName("walkingPlayer");
        runner->transform.SetPosition(away);
        runner->GetComponent<engine::Rigidbody>()->SetUseGravity(gravity);
    };
    s.world = BootTestLevel(setup);

    // Started with the level, so its links are set; from now on only the tests move it.
    s.runner = s.world->FindComponent<Walking_Player>();
    s.runner->SetEnabled(false);
    s.body = s.runner->rb.get();
    s.follower = s.runner->SF.get();
    s.runnerAnim = s.runner->anim.get();
    s.extraCam = s.runner->extraCam.get();
    s.bodyValue = s.runner->slider.get();
    s.ui = InGameUI::instance.get();
    s.health = s.ui->healthShowSlider.get();
    s.gamePlayPanel = s.ui->gamePlayPanel.get();
    s.failPanel = s.ui->levelRunFailPanel.get();
    s.brain = s.world->FindComponent<engine::CameraBrain>();
    s.items = PlacedTrackItems(s.world->scene(), trackItems);

    // The body slider, the runner's own number and the health display are separate copies, so all
    // three are set.
    s.bodyValue->SetValue(startHealth);
    s.runner->playersliderValue = startHealth;
    s.health->SetValue(startHealth);
    engine::Time::SetTimeScale(1.0f);
    s.world->Step();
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
