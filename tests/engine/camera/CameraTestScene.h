/*
 * Sets up a world for camera tests: one brain, and virtual cameras spaced along x so that the
 * brain's position tells which one it shows. Tests describe the cameras in a list, then read the
 * result through view() and live().
 */
#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/support/TestWorld.h"

// A main camera with a brain and a row of virtual cameras, camera i standing at (10 i, 0, 0).
struct CameraWorld {
    struct CameraSetup {
        std::string name;
        int priority = 10;
        bool active = true;
    };

    // Owns the scene; brain and cameras point into it and are valid only while it lives.
    std::unique_ptr<TestWorld> world;
    engine::CameraBrain* brain = nullptr;
    std::vector<engine::VirtualCamera*> cameras;

    explicit CameraWorld(const std::vector<CameraSetup>& setups, float blendTime = 0.0f) {
        world = TestWorld::WithScene([&](engine::Scene& s) {
            brain = s.Create("Main Camera")->AddComponent<engine::CameraBrain>();
            brain->defaultBlendTime = blendTime;
            for (std::size_t i = 0; i < setups.size(); ++i) {
                engine::GameObject* o = s.Create(setups[i].name);
                // Camera 2 stands at x = 20, so a view at x = 15 lies half way between cameras 1
                // and 2.
                o->transform.SetPosition({10.0f * static_cast<float>(i), 0, 0});
                auto* camera = o->AddComponent<engine::VirtualCamera>();
                camera->priority = setups[i].priority;
                cameras.push_back(camera);
                // Inactive cameras are still in the list, so indices match the setups.
                o->SetActive(setups[i].active);
            }
        });
    }

    engine::GameObject& object(std::size_t i) const { return cameras[i]->gameObject(); }
    glm::vec3 view() const { return brain->transform().position(); }
    std::string live() const { return brain->liveCamera() ? brain->liveCamera()->gameObject().name : "none"; }
};
