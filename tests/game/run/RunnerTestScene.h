#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/SkinnedMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/track/SplineFollower.h"
#include "engine/ui/Slider.h"
#include "game/fight/Player.h"
#include "game/run/Gamemanager.h"
#include "game/run/Walking_Player.h"
#include "game/ui/InGameUI.h"
#include "tests/support/TestWorld.h"

// A normal test level with a long empty track (tests/support/level): the real runner with what
// it talks to, standing at its start on the start screen.
struct RunnerTestScene {
    struct Options {
        int storedHealth = 100;
        int storedExtraHealth = 0;
        int gender = 0;
        float startValue = 20.0f;  // body value, health value and health display
        const char* groundTag = "Untagged";
        float trackLength = 200.0f;  // the finish line stands 2 m before its end
    };

    static constexpr float startZ = 1.0f;  // where every level's runner starts

    std::unique_ptr<TestWorld> world;
    Walking_Player* runner = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::SplineFollower* follower = nullptr;
    engine::Animator* animator = nullptr;  // the shown character's
    engine::SkinnedMesh* mesh = nullptr;   // the shown character's body
    engine::GameObject* model = nullptr;   // the runner's first child, which a pole tilts
    InGameUI* ui = nullptr;
    Gamemanager* manager = nullptr;
    Player* fighter = nullptr;

    static RunnerTestScene Build(const Options& options);
    static RunnerTestScene Build() { return Build(Options{}); }

    // Starts the run from the start screen's button and waits until it is live.
    void StartRun();
    float x() const { return runner->transform().position().x; }
    float z() const { return runner->transform().position().z; }
};
