#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"

// The two characters every level carries twice (runner and fighter) and the opponent once more.
enum class CharacterKind { Girl, Boy };

// Procedural character meshes, built once and shared read-only. Each character stands on the
// origin facing +z, about 1.75 m tall.
namespace CharacterMeshes {

// Name of blend shape 0 of every body: the belly and hips swell, 100 being the full shape.
inline constexpr const char* fatShapeName = "fat";

// Body with arms and legs in submesh 0 and the clothes (the girl's dress, the boy's shorts and
// sumo belt) in submesh 1, coloured by material slot 1; blend shape 0 is the fat shape.
std::shared_ptr<const engine::Mesh> Body(CharacterKind kind);
// Head with eyes, centred on the origin (the model places it on the neck).
std::shared_ptr<const engine::Mesh> Head(CharacterKind kind);
// Hair around the head's origin: a ponytail for the girl, a topknot for the boy.
std::shared_ptr<const engine::Mesh> Hair(CharacterKind kind);

// Height of the head's centre above the feet.
inline constexpr float headHeight = 1.6f;

}  // namespace CharacterMeshes
