#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "content/models/CharacterMeshes.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RendererBase.h"

// Materials of the generated models. Each call makes new materials: game code changes
// materials in place (belt offsets, tile colours), and such changes must not leak into the
// next scene.
namespace ModelMaterials {

// A plain material; meshes carry their look in vertex colours, so white shows them as built.
std::shared_ptr<engine::Material> Plain(std::string name, glm::vec4 color = glm::vec4(1.0f));

// A body's material slots: 0 the skin, 1 the dress (the slot outfits replace).
engine::RendererBase::MaterialList BodySlots(CharacterKind kind);
// What a body wears before any outfit is applied: the first common dress.
std::shared_ptr<engine::Material> DefaultDress(CharacterKind kind);
// The dress choices an opponent draws from; entry 0 is the default dress and is never drawn.
engine::RendererBase::MaterialList DressChoices(CharacterKind kind);

// The track: a checked floor of the given length, so the texture repeats rather than stretches.
std::shared_ptr<engine::Material> TrackFloor(float trackLength);
// The chequered finish band.
std::shared_ptr<engine::Material> FinishBand();

}  // namespace ModelMaterials
