#pragma once
#include <cstdint>

namespace engine {

// Shape of a tween over its duration. OutQuad is the default of every tween.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutBack,
    OutElastic,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress `t` in [0, 1]: 0 at 0 and 1 at 1, overshooting in between
// for the back and elastic shapes.
float EaseValue(Ease ease, float t);

}  // namespace engine
