#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"

class Walking_Player;

// A treadmill: its belts scroll, and while the runner stands on it the runner walks slower
// with quick steps and loses 15 health a second.
class threadmill : public engine::Component {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> mesh;  // the belt surfaces
    float scrollSpeed = 0.2f;
    engine::Ref<Walking_Player> player;  // optional: the interface's runner when unset

    void Update() override;
    // Physics, while the runner is on the belt (order and rules: engine::Component); other
    // colliders are ignored. Enter takes the health shown as the starting point; Stay, once per
    // fixed step from the next one on, lowers it by 15 a second of game time (Time::deltaTime is
    // the fixed step there) and mounts the runner once; Exit gives the runner its speed back and
    // pauses the belt's sound. Only the runner ends a visit: a wall piece tumbling off the belt
    // must not. A runner switched off on the belt gets no Exit.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The belt scroll, once per frame.
    void MoveMill();

    bool runnerOnBelt() const { return entry; }
    glm::vec2 beltOffset() const { return emV; }

private:
    void Mount(Walking_Player& runner);

    bool entry = false;
    float playerSpeed = 0.0f;
    glm::vec2 emV{0.0f};
    float reduceVal = 0.0f;
};
