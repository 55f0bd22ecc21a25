#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/PointerMapping.h"
#include "engine/platform/SdlPads.h"

struct SDL_Window;

namespace engine {

class InputState;

// What the window reported besides the pointer during one poll.
struct WindowActions {
    bool quit = false;
    bool togglePause = false;  // P, or a controller's Start
    bool escape = false;       // Escape: closes a popup, else pauses (the front end decides)
    bool mute = false;         // M (also queued as a key for the game)
    bool screenshot = false;   // F12
    bool focusLost = false;
    bool clicked = false;  // a mouse button or finger went down
    // Where the pointer went down, in the game's screen points, even while the pointer is blocked.
    std::optional<glm::vec2> pressedAt;
    bool moved = false;  // the window moved or changed size
};

// Where the window sits on the desktop, in screen points.
struct WindowPlace {
    glm::ivec2 position{0, 0};
    glm::ivec2 size{540, 960};
};

// The SDL2 window with its OpenGL 3.3 core context: the platform seam of the windowed build
// (open, poll events, present, close). The mouse's left button and the first finger are the
// game's one pointer; game controllers come and go as they are plugged in.
class SdlWindow {
public:
    // Null with a one-line reason when there is no display or no GL 3.3 context. Without a
    // remembered place (or when it no longer fits a display) the window opens portrait at about
    // nine tenths of the display's usable height, centred; a `fixedSize` wins over both.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, const WindowPlace* remembered,
                                           const glm::ivec2* fixedSize, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    glm::ivec2 drawableSize() const { return mapping_.drawableSize; }
    bool vsync() const { return vsync_; }
    // Drains the event queue; pointer changes go into `input` unless `pointerBlocked`.
    WindowActions Poll(InputState& input, bool pointerBlocked);
    void Present();
    WindowPlace place() const;
    bool fullscreen() const;
    // F11 or Alt+Enter: desktop fullscreen and back.
    void ToggleFullscreen();
    void SetFullscreen(bool on);
    // The window's icon from `width` x `height` RGBA pixels (the app decodes its own).
    void SetIcon(const std::uint8_t* rgba, int width, int height);

private:
    SdlWindow() = default;
    void RefreshSizes();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    PointerMapping mapping_;
    std::unique_ptr<SdlPads> pads_;
    bool vsync_ = false;
    bool mouseHeld_ = false;
    bool fingerHeld_ = false;
    std::int64_t finger_ = 0;
};

}  // namespace engine
