#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a over the bytes of a name. Unlike std::hash it is the same on every platform and
// build, so content generated from names (sounds, particle patterns) never changes under us.
constexpr std::uint64_t StableHash(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace engine
