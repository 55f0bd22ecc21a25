#pragma once
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

// Small pieces shared by the physics tests.
namespace physics_test {

constexpr float kFixedStep = 0.02f;

// Records trigger callbacks in order ("Enter:Runner", "Exit:Runner") and counts stays, and counts
// every breach of the contract: an enter while already inside, a stay or exit without an enter.
struct TriggerLog : engine::Component {
    std::vector<std::string> events;
    int stays = 0;
    int faults = 0;
    std::vector<const engine::Collider*> inside;

    bool IsInside(const engine::Collider& c) const {
        for (const auto* i : inside)
            if (i == &c) return true;
        return false;
    }
    void OnTriggerEnter(engine::Collider& other) override {
        events.push_back("Enter:" + other.gameObject().name);
        if (IsInside(other)) ++faults;
        inside.push_back(&other);
    }
    void OnTriggerStay(engine::Collider& other) override {
        ++stays;
        if (!IsInside(other)) ++faults;
    }
    void OnTriggerExit(engine::Collider& other) override {
        events.push_back("Exit:" + other.gameObject().name);
        if (!IsInside(other)) ++faults;
        std::erase(inside, &other);
    }
};

// Moves its object by a fixed offset in every FixedUpdate, before the physics step sees it.
struct StepMover : engine::Component {
    glm::vec3 perStep{0.0f};
    int stepsLeft = 1 << 30;
    void FixedUpdate() override {
        if (stepsLeft-- > 0) transform().Translate(perStep);
    }
};

// A static ground slab whose top face is y = 0.
inline engine::GameObject* MakeGround(engine::Scene& scene) {
    engine::GameObject* ground = scene.Create("Ground");
    ground->transform.SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<engine::BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});
    return ground;
}

inline void StepPhysics(int steps) {
    for (int i = 0; i < steps; ++i) engine::PhysicsWorld::Current().FixedStep(kFixedStep);
}

}  // namespace physics_test
