#pragma once

// Build indices of the game's scenes.
namespace SceneIndices {
inline constexpr int splash = 0;
inline constexpr int loading = 1;
inline constexpr int firstLevel = 2;
inline constexpr int lastLevel = 30;
}  // namespace SceneIndices
