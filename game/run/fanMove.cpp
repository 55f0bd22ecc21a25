#include "game/run/fanMove.h"

#include <glm/vec3.hpp>

#include "game/run/ObstacleRunner.h"
#include "game/run/Walking_Player.h"

void fanMove::OnTriggerEnter(engine::Collider& other) {
    if (!IsRunner(other)) return;
    if (Walking_Player* runner = InterfaceRunner()) runner->FanMove(Move == direction::right, power);
}

void fanMove::OnTriggerExit(engine::Collider& other) {
    if (!IsRunner(other)) return;
    Walking_Player* runner = InterfaceRunner();
    if (runner && runner->rb) runner->rb->SetVelocity(glm::vec3(0.0f));
}
