#pragma once
#include <memory>

#include "content/models/OutfitCatalog.h"
#include "engine/graphics/Mesh.h"

// The outfit items as meshes, built from their catalog entries on first use and shared
// read-only. Hair, hats and glasses sit around the head's centre (the head is a sphere of
// radius 0.16 looking along +z); a shoe stands on its foot's origin, toes along +z. Looks are in
// vertex colours; glasses have two submeshes, the frame and the lenses (the lens material
// carries the tint).
namespace OutfitMeshes {

std::shared_ptr<const engine::Mesh> Hair(const OutfitCatalog::HairLook& look);
std::shared_ptr<const engine::Mesh> Hat(const OutfitCatalog::HatLook& look);
std::shared_ptr<const engine::Mesh> Glasses(const OutfitCatalog::GlassesLook& look);
std::shared_ptr<const engine::Mesh> Shoe(const OutfitCatalog::ShoeLook& look);

// Where the feet go on a character model, in the model's space (x is the character's right).
inline constexpr float footSpacing = 0.11f;

}  // namespace OutfitMeshes
