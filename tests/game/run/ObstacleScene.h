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

// A hand-built stretch of track for the obstacle tests: the main camera, the sound player with
// every obstacle sound, a switched-off interface holding the health display and the two run
// panels, a runner tagged "WalkingPlayer" (a Walking_Player kept out of the frame loop, on a
// weightless dynamic body that the tests move through the triggers) and the given track items,
// each built by the level scene's own placeholder and item prefabs.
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

    // The runner starts at `away`; the health display shows `startHealth`.
    static ObstacleScene Build(std::vector<TrackItem> trackItems, float startHealth = 50.0f, bool gravity = false);

    // Teleports the runner's feet to `position` and runs three frames: two physics steps, so an entered
    // volume has also seen the runner stay.
    void MoveRunner(const glm::vec3& position);
    void MoveRunnerAway() { MoveRunner(away); }

    engine::AudioSource& Sound(std::string_view name) const;
    // Stops every sound, so a later play shows.
    void StopSounds() const;
};

// A track item of `type` at `position` with its type's default size (tuning left at defaults).
TrackItem MakeItem(TrackItemType type, const glm::vec3& position);
