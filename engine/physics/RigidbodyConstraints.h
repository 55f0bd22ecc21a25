/*
 * Packs per-axis locks into one bitmask, which the operators below combine and test without casts
 * at the call site.
 */
#pragma once

namespace engine {

// Axes a body may not move along or turn about (world axes). Combine with |.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    // Bits 1 to 3 add up to 14 and bits 4 to 6 to 112, so FreezeAll is 126.
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
// One shared bit is enough: FreezePositionX against FreezePosition gives true. None on either side
// gives false.
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flags)) != 0;
}

}  // namespace engine
