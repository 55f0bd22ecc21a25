#pragma once
#include <array>
#include <string_view>

// Every sound name the game's code plays. The audio manager's content must hold each of them;
// callers use these constants so a misspelt name cannot slip past the compiler.
namespace SoundNames {

inline constexpr std::string_view big = "big";
inline constexpr std::string_view small = "small";
inline constexpr std::string_view wall = "wall";
inline constexpr std::string_view end = "end";
inline constexpr std::string_view hurt = "hurt";
inline constexpr std::string_view smalljump = "smalljump";
inline constexpr std::string_view pole = "pole";
inline constexpr std::string_view polewow = "polewow";
inline constexpr std::string_view bigjump = "bigjump";
inline constexpr std::string_view ilikeit = "ilikeit";
inline constexpr std::string_view threadmill = "threadmill";
inline constexpr std::string_view threadmill1 = "threadmill1";
inline constexpr std::string_view jump = "jump";
inline constexpr std::string_view ExplosionWood = "ExplosionWood";
inline constexpr std::string_view girlwin = "girlwin";
inline constexpr std::string_view boywin = "boywin";
inline constexpr std::string_view button = "button";
inline constexpr std::string_view generalbutton = "generalbutton";

inline constexpr std::array all{
    big,     small,      wall,        end,  hurt,          smalljump, pole,   polewow, bigjump,
    ilikeit, threadmill, threadmill1, jump, ExplosionWood, girlwin,   boywin, button,  generalbutton,
};

}  // namespace SoundNames
