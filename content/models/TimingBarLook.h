#pragma once
#include <glm/glm.hpp>
#include <span>

#include "engine/ui/Sprite.h"

// The timing bar's face: its coloured bands, outermost first, each spanning local x from
// -halfWidth to halfWidth of the bar (the zones of BarMeterZone, the green middle last).
namespace TimingBarLook {

struct Band {
    float halfWidth;
    glm::vec4 color;
};
std::span<const Band> Bands();

// The bands as a picture whose width spans the bar's local x from -0.5 to 0.5.
engine::Sprite Strip();

}  // namespace TimingBarLook
