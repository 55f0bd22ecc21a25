#pragma once
#include <cstdint>

namespace engine {

// What one frame asks of the GL driver, kept by the places that draw and read by the frame
// statistics: on a software rasteriser every triangle and every covered pixel costs.
struct DrawCounts {
    std::uint64_t draws = 0;
    std::uint64_t triangles = 0;
    std::uint64_t pixels = 0;  // samples that passed the depth test, when the renderer counts them

    // The frame being drawn, so far.
    static DrawCounts& Frame() {
        static DrawCounts frame;
        return frame;
    }
    static void Drew(std::uint64_t triangleCount) {
        DrawCounts& frame = Frame();
        ++frame.draws;
        frame.triangles += triangleCount;
    }
};

}  // namespace engine
