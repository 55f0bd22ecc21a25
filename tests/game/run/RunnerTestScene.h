#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/ui/Slider.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// A flat 200 m track with the runner at z 2 on it, the interface's health display, the level
// manager and the fighter: what the runner talks to, without the rest of a level.
struct RunnerTestScene {
    struct Options {
        int storedHealth = 100;
        int storedExtraHealth = 0;
        int gender = 0;
        float startValue = 20.0f;  // body value, health value and health display
        const char* groundTag = "Untagged";
    };

    std::unique_ptr<TestWorld> world;
    Walking_Player* runner = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SplineFollower* follower = nullptr;
    engine::Animator* animator = nullptr;
    engine::SkinnedMesh* mesh = nullptr;
    engine::GameObject* model = nullptr;  // the runner's first child, which a pole tilts
    engine::GameObject* ground = nullptr;
    InGameUI* ui = nullptr;
    Gamemanager* manager = nullptr;
    Player* fighter = nullptr;

    static RunnerTestScene Build(const Options& options);
    static RunnerTestScene Build() { return Build(Options{}); }

    // Starts the run from the interface and waits until it is live.
    void StartRun();
    float x() const { return runner->transform().position().x; }
    float z() const { return runner->transform().position().z; }
};
