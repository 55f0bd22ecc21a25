#pragma once

// Where the steady sounds sit in the game's mix, as their sources' volumes (0 to 1); short
// effects keep their sounds' own volumes. The music carries the mood under everything. The
// timing bar's tone only guides the ear: it stays under the music and well under the blows,
// which are what the fight is about.
namespace SoundMix {

inline constexpr float music = 0.75f;     // the driving loop of the run and the fight
inline constexpr float menuMusic = 0.5f;  // the calm loop of the menus
inline constexpr float barSweep = 0.12f;

// The least the bar's tone sits under the music and under a blow, in dB of RMS.
inline constexpr float kBarUnderMusicDb = 4.0f;
inline constexpr float kBarUnderBlowsDb = 10.0f;

}  // namespace SoundMix
