/*
 * Advances a 64-bit linear congruential state, scrambles it to 32 bits and maps those bits to int
 * and float ranges. The static Random calls forward to the running engine's RandomState, so their
 * callers share one sequence and each draw shifts what the next caller gets.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace engine {

void RandomState::Seed(std::uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the state to run through its full period.
    increment_ = (seed << 1u) | 1u;
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
}

std::uint32_t RandomState::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + increment_;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomState::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Multiply and shift instead of modulo: with span 6, a draw of 0x80000000 gives 3. The span
    // fits in 32 bits, so the product cannot overflow.
    const std::uint64_t pick = (static_cast<std::uint64_t>(Next()) * span) >> 32u;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(pick));
}

float RandomState::Range(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps, so both ends can come up.
    const double unit = static_cast<double>(Next() >> 8u) / static_cast<double>((1u << 24u) - 1u);
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit);
}

void Random::InitState(std::uint64_t seed) { Engine::Current().random().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) {
    return Engine::Current().random().Range(minInclusive, maxExclusive);
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Engine::Current().random().Range(minInclusive, maxInclusive);
}
float Random::value() { return Engine::Current().random().Value(); }

}  // namespace engine
