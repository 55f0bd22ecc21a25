#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

enum class LightType { Directional, Point };

// A light the front end shades with. Plain fields: tweens animate `intensity` directly (the
// jump pad dims the "Directional Light" and brings it back). A directional light shines along
// its object's forward axis; a point light reaches `range` metres.
class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    bool shadows = true;
};

}  // namespace engine
