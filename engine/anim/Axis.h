#pragma once
#include <cstdint>

namespace engine {

// One coordinate of a position; the value is the glm component index.
enum class Axis : std::uint8_t { X = 0, Y = 1, Z = 2 };

}  // namespace engine
