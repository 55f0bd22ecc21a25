#pragma once
#include <memory>

#include "engine/graphics/Material.h"

// Materials of the obstacle models. Each call makes a new material: belts scroll their own.
namespace ObstacleMaterials {

// A treadmill belt: stripes along u on its base and emission maps, eight per 4 m of `length`
// (the belt's u runs along the track, so the offset's x scrolls it).
std::shared_ptr<engine::Material> Belt(float length);
// Clear glass of an intact pane.
std::shared_ptr<engine::Material> Glass();
// A plain surface of one colour (models that carry vertex colours use white).
std::shared_ptr<engine::Material> Plain(const char* name, glm::vec4 color = glm::vec4(1.0f));
// A surface that lights itself, bright in any shade (a pad's arrows).
std::shared_ptr<engine::Material> Glowing(const char* name);
// A soft warm glow lying on the ground, fading to nothing at its edge.
std::shared_ptr<engine::Material> Glow(const char* name);

}  // namespace ObstacleMaterials
