#pragma once

namespace engine {

// Where text sits in its box (UI text) or around its origin (3D text).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace engine
