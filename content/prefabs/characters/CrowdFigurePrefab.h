#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

// One cheering figure of the fight's crowd on `spot`: the light mesh of the girl or the boy by
// turns, each with its own dress colour, skin, size and beat, picked from `index` (no random
// draw, so the crowd is the same on every run). `tint` shades the whole crowd.
void AddSpectatorFigure(engine::GameObject& spot, int index, glm::vec4 tint);
