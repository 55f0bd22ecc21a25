#pragma once

// The runner's body as every level scene builds it. A big jump's impulse comes from the health
// display (15 to 30); on this mass it leaves at 7.5 to 15 m/s and comes down 15 to 35 m on,
// inside the room a level leaves after each pad. Bounce pads, small jumps and fans push the same
// body, and the level files tune their impulses to it (twice what a 1 kg body would need).
namespace RunnerPhysics {

inline constexpr float mass = 2.0f;
inline constexpr float gravity = 9.81f;  // the physics world's own, downwards
// A jump's descent pulls once a frame; levels ask for this frame rate.
inline constexpr float framesPerSecond = 60.0f;
inline constexpr float radius = 0.3f;  // the capsule's, so it touches a pad this far ahead

}  // namespace RunnerPhysics
