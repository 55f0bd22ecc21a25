#pragma once
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/CameraMatrices.h"
#include "engine/ui/Rect.h"

// The screen box (pixels, origin bottom-left) of the mesh boxes of every shown renderer under
// `root`, as `camera` sees them on a screen of `screen` pixels.
engine::Rect ScreenBox(engine::GameObject& root, const engine::CameraMatrices& camera, glm::vec2 screen);
