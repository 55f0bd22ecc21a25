#include "app/autoplay/AutoplaySkill.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Reaction frames are at 60 frames a second; spreads are one standard deviation.
const std::array<SkillProfile, 4> kProfiles{{
    {"perfect", 0, 0.0f, 0.0f, 0.0f, 1.0f},
    {"expert", 6, 0.15f, 0.05f, 0.02f, 1.0f},
    {"casual", 16, 0.40f, 0.14f, 0.10f, 0.7f},
    {"novice", 30, 0.70f, 0.26f, 0.25f, 0.4f},
}};

}  // namespace

std::optional<SkillProfile> FindSkillProfile(std::string_view name) {
    for (const SkillProfile& p : kProfiles)
        if (p.name == name) return p;
    return std::nullopt;
}

const char* SkillProfileNames() { return "perfect, expert, casual, novice"; }

double SkillDice::Uniform() {
    // SplitMix64: tiny, fast and the same everywhere.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

float SkillDice::Normal(float spread) {
    if (spread <= 0.0f) return 0.0f;
    // Box-Muller; 1 - u keeps the logarithm away from 0.
    const double u = 1.0 - Uniform();
    const double v = Uniform();
    const double n = std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
    return static_cast<float>(n) * spread;
}
