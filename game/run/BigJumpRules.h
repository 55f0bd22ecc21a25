#pragma once

// The big jump's numbers, shared by the runner that jumps and the level checks that work out
// where a jump comes down. The body it lifts (mass, gravity) is the scene's, not these.
namespace BigJumpRules {

inline constexpr float forcePerDisplay = 0.5f;  // upward impulse per point of the health display
inline constexpr float minForce = 15.0f;
inline constexpr float maxForce = 30.0f;
inline constexpr float shortJumpCost = 10.0f;  // health given up when the force is raised to the minimum
inline constexpr float longJumpCost = 30.0f;   // health given up when the force is capped
inline constexpr float followSpeed = 10.0f;
inline constexpr float longFollowSpeed = 12.0f;  // a capped jump travels faster
inline constexpr float liftDelay = 0.15f;        // from the pad's touch to the impulse
// A raised or capped jump starts its descent this long after the pad's touch.
inline constexpr float shortJumpSeconds = 1.5f;
inline constexpr float longJumpSeconds = 2.0f;
inline constexpr float descentPullPerFrame = -0.2f;  // velocity change each frame of the descent
inline constexpr float timeScale = 1.5f;             // while it climbs

}  // namespace BigJumpRules
