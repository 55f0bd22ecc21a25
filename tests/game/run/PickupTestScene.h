#pragma once
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/run/Walking_Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// A small run scene for the pickup tests: the interface (its runner link and health display),
// the sound player with the pickup sounds, and a runner tagged "WalkingPlayer" with a kinematic
// body and a solid collider that the tests move through the trigger volumes; its health value
// and body value start at kStartHealth. `extra` adds the items.
struct PickupTestScene {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;
    Walking_Player* runner = nullptr;
    engine::GameObject* runnerObject = nullptr;

    struct Setup {
        std::vector<std::pair<std::string, int>> storedInts;  // written before anything is created
        std::function<void(engine::Scene&)> extra;
    };

    // Boots the scene and runs its first frame (every creation and scene-start step).
    static PickupTestScene Build(Setup setup);

    // Puts the runner at `position` (it stands on that point) and runs two frames, so the next
    // fixed step sees the overlap.
    void MoveRunnerTo(const glm::vec3& position);
    // Whether the named sound's source is playing.
    static bool SoundPlaying(std::string_view name);
};

class Burger;
class Cucumber;

// A pickup as the level scenes make it: tagged "obs", a trigger ball, and a first child holding
// five hidden item models. Placed under `parent` (a root when null).
Burger* AddTestBurger(engine::Scene& scene, const glm::vec3& position, engine::GameObject* parent = nullptr);
Cucumber* AddTestCucumber(engine::Scene& scene, const glm::vec3& position, engine::GameObject* parent = nullptr);
// Which item models of a pickup are active, by index.
std::vector<bool> ShownItems(const engine::GameObject& pickup);

// The runner's health value and body value when the run starts (stored health is 100).
inline constexpr float kStartHealth = 50.0f;

// Runner far away from every item, where it starts.
inline constexpr glm::vec3 kRunnerAway{0.0f, 0.0f, -20.0f};

// The families' shared item choice outlives scenes: a fresh game draws again.
void ResetPickupChoice();
