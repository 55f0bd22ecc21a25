#pragma once

// Limits the level files are checked against. They follow from how the runner moves: it walks at
// follow speed 8, steers within x in [-1.9, 1.9], and a big jump comes down 15 to 35 m after its
// pad (JumpReach.h works out exactly where).
namespace LevelRules {
inline constexpr int formatVersion = 1;

inline constexpr float steeringLimit = 1.9f;  // the runner's x never leaves [-1.9, 1.9]
inline constexpr float minGroundWidth = 2.0f * steeringLimit;
inline constexpr float maxGroundWidth = 20.0f;
inline constexpr float defaultGroundWidth = 6.0f;
inline constexpr float maxTrackLength = 1000.0f;

inline constexpr float maxItemWidth = 20.0f;
inline constexpr float maxItemHeight = 20.0f;
inline constexpr float maxItemLength = maxTrackLength;  // a show window may cover the whole run
inline constexpr float maxHeightAboveGround = 10.0f;
inline constexpr float maxDepthBelowGround = 30.0f;
inline constexpr float maxFailZoneSideReach = 20.0f;  // fail zones may reach past the ground

inline constexpr float maxJumpGap = 20.0f;  // a slipped digit; the shortest jump sets the real limit
// Room between a jump's touchdown and the edge of the opening before it or the obstacle after it:
// the runner's own length and a frame of travel.
inline constexpr float jumpLandingMargin = 2.0f;
inline constexpr float minAirborneHeight = 1.0f;  // a pickup this high may float over an opening

// Tuning ranges: wide enough for any sensible level, narrow enough to catch a slipped digit.
inline constexpr float maxScrollSpeed = 10.0f;
inline constexpr float maxJumpForce = 30.0f;
inline constexpr float maxUpForce = 30.0f;
inline constexpr float maxDelay = 10.0f;
inline constexpr float maxPoleSpeed = 40.0f;
inline constexpr float maxFanPower = 10.0f;
inline constexpr int maxPanes = 12;
inline constexpr float maxRotSpeed = 720.0f;
inline constexpr float maxWalkerSpeed = 10.0f;
inline constexpr int maxWallPieces = 12;  // per row or column
inline constexpr float maxMoveSpeed = 200.0f;
inline constexpr float maxTrajectoryHeight = 30.0f;
inline constexpr int maxTiles = 100;
inline constexpr float maxTileLength = 5.0f;
inline constexpr int maxGateIndex = 63;
}  // namespace LevelRules
