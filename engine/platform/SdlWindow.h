#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/platform/PointerMapping.h"

struct SDL_Window;

namespace engine {

class InputState;

// What the window reported besides the pointer during one poll.
struct WindowActions {
    bool quit = false;
    bool togglePause = false;  // P or Escape
    bool toggleMute = false;   // M
    bool screenshot = false;   // F12
    bool focusLost = false;
};

// The SDL2 window with its OpenGL 3.3 core context: the platform seam of the windowed build
// (open, poll events, present, close). The mouse's left button and the first finger are the
// game's one pointer.
class SdlWindow {
public:
    // Null with a one-line reason when there is no display or no GL 3.3 context.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, glm::ivec2 size, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    glm::ivec2 drawableSize() const { return mapping_.drawableSize; }
    bool vsync() const { return vsync_; }
    // Drains the event queue; pointer changes go into `input` unless `pointerBlocked`.
    WindowActions Poll(InputState& input, bool pointerBlocked);
    void Present();

private:
    SdlWindow() = default;
    void RefreshSizes();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    PointerMapping mapping_;
    bool vsync_ = false;
    bool mouseHeld_ = false;
    bool fingerHeld_ = false;
    std::int64_t finger_ = 0;
};

}  // namespace engine
