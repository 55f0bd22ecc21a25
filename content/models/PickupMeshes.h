#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "engine/graphics/Mesh.h"

// The item models of the pickups: five foods for burgers (stacked, burger-like) and five
// vegetables for cucumbers (green, elongated). Built once and shared read-only; an item index
// outside 0 to kinds - 1 gives null.
namespace PickupMeshes {

inline constexpr int kinds = 5;

// About 0.6 m across, resting on the origin.
std::shared_ptr<const engine::Mesh> Food(int kind);
// About 0.8 m long lying along x, resting on the origin.
std::shared_ptr<const engine::Mesh> Veggie(int kind);
// A wall of `size` (width along x, height) stacked from vegetable `kind`, standing on the
// origin and centred on it in x and z. Shared per kind and size.
std::shared_ptr<const engine::Mesh> VeggieWall(int kind, glm::vec2 size);

}  // namespace PickupMeshes
