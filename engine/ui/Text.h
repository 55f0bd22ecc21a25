#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/i18n/ShownText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A line or block of text on a canvas, laid out in the object's RectTransform.
class Text : public Component {
public:
    std::string text;   // in English; the game sets and reads this, the screen shows shown()
    int fontSize = 14;  // pixels
    glm::vec4 color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAnchor alignment = TextAnchor::UpperLeft;
    // A rim around the letters (clear: none, a soft drop shadow instead); its width is a share
    // of the font size.
    glm::vec4 outlineColor{0.0f};
    float outlineWidth = 0.06f;

    // `text` in the player's language.
    const std::string& shown() const { return shown_.Of(text); }

private:
    ShownText shown_;
};

}  // namespace engine
