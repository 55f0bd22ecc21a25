#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/ui/Sprite.h"

// Small generated pictures for the interface (portraits, reaction faces, stage pictures).
// The same name always gives the same pixels; pictures are shared once made.
namespace UiSprites {

// A filled disc of `color` on a transparent square.
engine::Sprite Disc(const std::string& name, glm::u8vec4 color);
// A round face: smiling when `happy`, frowning otherwise.
engine::Sprite Face(const std::string& name, glm::u8vec4 color, bool happy);

}  // namespace UiSprites
