#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"

// Procedural meshes of the level's props, built once and shared read-only.
namespace PropMeshes {

// A burger about 0.6 m across, resting on the origin.
std::shared_ptr<const engine::Mesh> Burger();
// A cucumber about 0.8 m long lying along x, resting on the origin.
std::shared_ptr<const engine::Mesh> Cucumber();
// The round fighting ring, 7 m across, its top at y = 0.4.
std::shared_ptr<const engine::Mesh> Arena();

// The bonus fight's wooden crate, 1.2 m on a side, centred on the origin, and one of the four
// pieces it breaks into.
std::shared_ptr<const engine::Mesh> Crate();
std::shared_ptr<const engine::Mesh> CratePiece();
// A spectator: a simple figure about 1.6 m tall standing on the origin.
std::shared_ptr<const engine::Mesh> Spectator();

inline constexpr float arenaTop = 0.4f;

}  // namespace PropMeshes
