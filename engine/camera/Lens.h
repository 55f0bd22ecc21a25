#pragma once

namespace engine {

// What a camera sees: vertical field of view in degrees and the clip distances in metres.
struct Lens {
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;
};

}  // namespace engine
