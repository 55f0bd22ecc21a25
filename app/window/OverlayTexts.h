// SPDX-License-Identifier: MIT
#pragma once

// What the window draws over the game, in English (shown through the active catalogue).
namespace OverlayTexts {
inline constexpr const char* paused = "Paused";
inline constexpr const char* pausedHint = "Click, P or Escape to go on";
inline constexpr const char* pausedPadHint = "Press Start to go on";  // after a controller was used
inline constexpr const char* notSaving = "Progress is not being saved (disk full?)";
// What M and the settings switches did: [sound on][music on].
inline constexpr const char* audio[2][2] = {{"Sound off, music off", "Sound off, music on"},
                                            {"Sound on, music off", "Sound on, music on"}};
inline constexpr const char* all[] = {paused,      pausedHint,  notSaving,  audio[0][0],
                                      audio[0][1], audio[1][0], audio[1][1]};
}  // namespace OverlayTexts
