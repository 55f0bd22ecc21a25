#pragma once
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "content/level/LevelDescription.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/ui/Slider.h"
#include "game/run/Walking_Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"
#include "tests/support/level/TestLevel.h"

// A normal test level holding the given track items (tests/support/level), on its start screen,
// with the real runner left to the tests: its own component is off after the level's start (its
// methods still run when called), so nothing but a test moves it. It floats unless asked to fall,
// and the tests teleport it through the items' volumes.
struct ObstacleScene {
    std::unique_ptr<TestWorld> world;
    Walking_Player* runner = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SplineFollower* follower = nullptr;
    engine::Animator* runnerAnim = nullptr;
    engine::GameObject* extraCam = nullptr;
    engine::Slider* bodyValue = nullptr;  // the runner's body value slider
    InGameUI* ui = nullptr;
    engine::Slider* health = nullptr;
    engine::GameObject* gamePlayPanel = nullptr;
    engine::GameObject* failPanel = nullptr;
    engine::CameraBrain* brain = nullptr;
    std::vector<engine::GameObject*> items;  // in the order given

    static constexpr glm::vec3 away{0.0f, 0.0f, -20.0f};  // far from every item

    // The runner starts at `away`; its health value, body value and the health display show
    // `startHealth`.
    static ObstacleScene Build(std::vector<TrackItem> trackItems, float startHealth = 50.0f, bool gravity = false);

    // Teleports the runner's feet to `position` and runs three frames: two physics steps, so an entered
    // volume has also seen the runner stay.
    void MoveRunner(const glm::vec3& position);
    void MoveRunnerAway() { MoveRunner(away); }

    engine::AudioSource& Sound(std::string_view name) const;
    // Stops every sound, so a later play shows.
    void StopSounds() const;
};
