#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/i18n/ShownText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Text placed in the 3D world at its object's transform (a gate's title, a tile's multiplier).
class TextMesh : public Component {
public:
    std::string text;  // in English; the game sets and reads this, the screen shows shown()
    glm::vec4 color{1.0f};
    float characterSize = 1.0f;  // world units per font unit
    int fontSize = 0;            // 0: the font's own size
    TextAnchor anchor = TextAnchor::UpperLeft;
    // A rim around the letters so they read on any ground (clear: none); its width is a share
    // of the font size.
    glm::vec4 outlineColor{0.0f};
    float outlineWidth = 0.07f;

    // `text` in the player's language.
    const std::string& shown() const { return shown_.Of(text); }

private:
    ShownText shown_;
};

}  // namespace engine
