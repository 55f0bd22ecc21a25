#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>

#include "engine/platform/DrawCounts.h"

namespace engine {

class Engine;
class UiRenderer;

// Draws one frame of the running engine into the current GL context: the world through the
// camera brain, then every canvas, then the caller's overlay. Needs a live GL 3.3 context
// for its whole life.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // False when the shaders did not build (the driver's reason was logged).
    bool valid() const;
    void Draw(Engine& engine, glm::ivec2 drawableSize, const std::function<void(UiRenderer&)>& overlay = {});
    // Counting covered pixels waits for the driver to finish each frame: only for statistics.
    void CountPixels(bool count);
    const DrawCounts& lastCounts() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
