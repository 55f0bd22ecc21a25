#pragma once
#include <memory>

#include "engine/graphics/Mesh.h"

// Procedural meshes of the track obstacles, built once and shared read-only. Most are unit
// sized and scaled by their object, so every size of an obstacle draws with the same mesh.
namespace ObstacleMeshes {

// A cube of 1 m centred on the origin: wall pieces, glass panes, treadmill belts.
std::shared_ptr<const engine::Mesh> UnitBox();
// A ramp 1 m wide, 1 m long and 1 m high at its far (+z) end, resting on the origin.
std::shared_ptr<const engine::Mesh> Ramp();
// Chevrons lying on the ramp's slope, pointing up it (the ramp's size and scale).
std::shared_ptr<const engine::Mesh> RampArrows();
// A flat square of 1 m lying on the origin, facing up (a glow on the ground).
std::shared_ptr<const engine::Mesh> GroundGlow();
// A drum-shaped spring pad 1 m across and 1 m high, resting on the origin.
std::shared_ptr<const engine::Mesh> SpringPad();
// A flat disc 1 m across and 1 m thick, centred on the origin: the spinner's platform.
std::shared_ptr<const engine::Mesh> Disc();
// A pole frame 1 m wide and 1 m high: two posts and a bar across their tops.
std::shared_ptr<const engine::Mesh> PoleFrame();
// A fan about 1 m across on a stand, blowing along x, resting on the origin.
std::shared_ptr<const engine::Mesh> Fan();
// A shattered pane: loose shards filling a 1 m square in the xy plane, centred on the origin.
std::shared_ptr<const engine::Mesh> Shards();
// A walking figure about 1.7 m tall, standing on the origin.
std::shared_ptr<const engine::Mesh> Walker();

}  // namespace ObstacleMeshes
