#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// How well the built-in player plays. "perfect" is the original player: it reacts at once,
// steers exactly and taps only when the arrow is inside the middle window. The others stand for
// people: they see a change of lane late, steer a little off, tap the bar around the middle with
// a spread, now and then tap the moment the bar shows, and do not buy every upgrade they could.
struct SkillProfile {
    std::string name;
    int reactionFrames = 0;       // from seeing a better lane to steering for it
    float aimErrorMetres = 0.0f;  // spread of where it steers around the lane it chose
    float tapErrorSpread = 0.0f;  // spread of the arrow position it taps at (the bar's middle is 0)
    float hastyTapChance = 0.0f;  // chance, each turn, of tapping as soon as the bar shows
    float upgradeChance = 1.0f;   // chance of buying an upgrade it can afford when it looks
    bool exact() const { return name == "perfect"; }
};

// The profile called `name`, or nullopt for an unknown name.
std::optional<SkillProfile> FindSkillProfile(std::string_view name);
// "perfect, expert, casual, novice"
const char* SkillProfileNames();
// The people the balance report plays as.
inline constexpr const char* kBalanceProfiles[] = {"expert", "casual", "novice"};

// A small seeded generator of its own, so the player's slips never draw from the game's random
// numbers and the same seed gives the same slips on every machine.
class SkillDice {
public:
    explicit SkillDice(std::uint64_t seed) : state_(seed ^ 0x5bd1e9955bd1e995ull) {}
    // Uniform in [0, 1).
    double Uniform();
    // Normal with mean 0 and the given spread.
    float Normal(float spread);
    bool Chance(float probability) { return Uniform() < static_cast<double>(probability); }

private:
    std::uint64_t state_;
};
