/*
 * Pushes the runner to the right or left with the fan's power on entry and zeroes its whole
 * velocity, vertical part included, on exit.
 */
#include "game/run/fanMove.h"

#include <glm/vec3.hpp>

#include "game/run/RunLinks.h"
#include "game/run/Walking_Player.h"
#include "game/shell/LevelLinks.h"

void fanMove::OnTriggerEnter(engine::Collider& other) {
    if (!level::IsRunner(other)) return;
    if (Walking_Player* runner = level::Runner()) runner->FanMove(Move == direction::right, power);
}

void fanMove::OnTriggerExit(engine::Collider& other) {
    if (!level::IsRunner(other)) return;
    Walking_Player* runner = level::Runner();
    if (runner && runner->rb) runner->rb->SetVelocity(glm::vec3(0.0f));
}
