#pragma once
#include <cstdint>

namespace engine {

// SplitMix64 step: a tiny, well-mixed generator for deterministic content; it never touches
// the game's seeded Random, so drawing content does not shift the game's random sequence.
class ContentRandom {
public:
    explicit ContentRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    std::uint64_t state_;
};

}  // namespace engine
