#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Sprite.h"

// Small generated pictures for the interface (portraits, reaction faces, stage pictures),
// painted as smooth shapes. The same name always gives the same pixels; pictures are shared.
namespace UiSprites {

enum class Expression { Smile, Grin, Wink, StarEyes, Laugh, Sad, Worried };

// A filled disc of `color` with a soft outline on a transparent square.
engine::Sprite Disc(const std::string& name, glm::u8vec4 color);
// A round face: smiling when `happy`, frowning otherwise.
engine::Sprite Face(const std::string& name, glm::u8vec4 color, bool happy);
engine::Sprite Face(const std::string& name, glm::u8vec4 color, Expression expression);

}  // namespace UiSprites
