#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Text placed in the 3D world at its object's transform (a gate's title, a tile's multiplier).
class TextMesh : public Component {
public:
    std::string text;
    glm::vec4 color{1.0f};
    float characterSize = 1.0f;  // world units per font unit
    int fontSize = 0;            // 0: the font's own size
    TextAnchor anchor = TextAnchor::UpperLeft;
};

}  // namespace engine
