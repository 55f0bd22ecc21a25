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
#include "tests/support/level/TestLevel.h"

// A normal test level on its start screen (tests/support/level) for the pickup tests: the real
// interface, sound player and level manager, and the real runner floating at kRunnerAway, where
// the tests teleport it through the items' trigger volumes; its health value, body value and the
// health display start at kStartHealth. `extra` adds the items before anything in the level wakes.
struct PickupTestScene {
    std::unique_ptr<TestWorld> world;
    InGameUI* ui = nullptr;
    Walking_Player* runner = nullptr;
    engine::GameObject* runnerObject = nullptr;

    struct Setup {
        std::vector<std::pair<std::string, int>> storedInts;  // written before the level is built
        std::function<void(engine::Scene&)> extra;
    };

    // Boots the level and runs its first frame (every creation and scene-start step).
    static PickupTestScene Build(Setup setup);

    // Puts the runner at `position` (it stands on that point) and runs two frames, so the next
    // fixed step sees the overlap.
    void MoveRunnerTo(const glm::vec3& position);
    // Whether the named sound's source is playing.
    static bool SoundPlaying(std::string_view name);
};

class Burger;
class Cucumber;

// A burger, a cucumber or a cucumber wall as the level places it (the real prefab), from `extra`.
Burger* AddTestBurger(engine::Scene& scene, const glm::vec3& position);
Cucumber* AddTestCucumber(engine::Scene& scene, const glm::vec3& position);
Cucumber* AddTestCucumberWall(engine::Scene& scene, const glm::vec3& position);
// Which item models of a pickup are active, by index.
std::vector<bool> ShownItems(const engine::GameObject& pickup);

// The runner's health value and body value when the run starts (stored health is 100).
inline constexpr float kStartHealth = 50.0f;

// Runner far away from every item, where it starts.
inline constexpr glm::vec3 kRunnerAway{0.0f, 0.0f, -20.0f};

// The families' shared item choice outlives scenes: a fresh game draws again.
void ResetPickupChoice();
