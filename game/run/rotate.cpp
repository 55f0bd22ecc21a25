/*
 * The angle restarts at zero on each enable and builds up in yRotation, from which Update sets the
 * whole rotation, replacing any tilt.
 */
#include "game/run/rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void rotate::OnEnable() {
    yRotation = 0.0f;
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void rotate::Update() {
    yRotation += rotSpeed * engine::Time::deltaTime();
    transform().SetRotation(glm::angleAxis(glm::radians(yRotation), glm::vec3(0.0f, 1.0f, 0.0f)));
}
