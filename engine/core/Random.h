#pragma once
#include <cstdint>

namespace engine {

// A small seedable generator (PCG32), the same sequence on every platform for a given seed.
class RandomState {
public:
    explicit RandomState(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);
    std::uint32_t Next();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive], both ends reachable.
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// The engine's shared generator.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();
};

}  // namespace engine
