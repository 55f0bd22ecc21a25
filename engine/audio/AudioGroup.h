#pragma once

namespace engine {

// What a source plays, for the player's switches: effects and music are turned off apart.
enum class AudioGroup { Effects, Music };
inline constexpr int kAudioGroupCount = 2;

}  // namespace engine
