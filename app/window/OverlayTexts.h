// SPDX-License-Identifier: MIT
#pragma once

// What the window draws over the game, in English (shown through the active catalogue).
namespace OverlayTexts {
inline constexpr const char* paused = "Paused";
inline constexpr const char* pausedHint = "Click, P or Escape to go on";
inline constexpr const char* pausedPadHint = "Press Start to go on";  // after a controller was used
inline constexpr const char* notSaving = "Progress is not being saved (disk full?)";
inline constexpr const char* all[] = {paused, pausedHint, pausedPadHint, notSaving};
}  // namespace OverlayTexts
