#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"

// The two characters every level carries twice (runner and fighter) and the opponent once more.
enum class CharacterKind { Girl, Boy };

// What the characters' bodies have in common, and their own hair, built once and shared
// read-only. The bodies themselves come from their model files (CharacterModels.h): each stands
// on the origin facing +z, about 1.8 m tall.
namespace CharacterMeshes {

// Name of blend shape 0 of every body: the belly and hips swell, 100 being the full shape.
inline constexpr const char* fatShapeName = "fat";

// Hair around the head's origin: a ponytail for the girl, a topknot for the boy.
std::shared_ptr<const engine::Mesh> Hair(CharacterKind kind);

// Height of the head's centre above the feet.
inline constexpr float headHeight = 1.6f;

}  // namespace CharacterMeshes
