#include "engine/platform/SdlWindow.h"

#include <cstdlib>

#include <SDL.h>

#include "engine/core/Input.h"
#include "engine/platform/GlApi.h"

namespace engine {
namespace {

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, glm::ivec2 size, std::string* error) {
    if (!HasDisplay()) {
        *error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("the video system does not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Touch reaches the game as finger events; the mouse copies SDL makes of them would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        *error = std::string("the window cannot be created: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    w->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
    w->RefreshSizes();
    return w;
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::RefreshSizes() {
    SDL_GetWindowSize(window_, &mapping_.windowSize.x, &mapping_.windowSize.y);
    SDL_GL_GetDrawableSize(window_, &mapping_.drawableSize.x, &mapping_.drawableSize.y);
}

WindowActions SdlWindow::Poll(InputState& input, bool pointerBlocked) {
    WindowActions actions;
    SDL_Event e;
    auto queue = [&](PointerEvent::Kind kind, glm::vec2 at) {
        if (!pointerBlocked || kind == PointerEvent::Kind::Up) input.Queue({kind, at});
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                actions.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) actions.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    RefreshSizes();
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_p || e.key.keysym.sym == SDLK_ESCAPE) actions.togglePause = true;
                if (e.key.keysym.sym == SDLK_m) actions.toggleMute = true;
                if (e.key.keysym.sym == SDLK_F12) actions.screenshot = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerHeld_) break;
                mouseHeld_ = true;
                queue(PointerEvent::Kind::Down, mapping_.FromWindowPoint(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
                mouseHeld_ = false;
                queue(PointerEvent::Kind::Up, mapping_.FromWindowPoint(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || fingerHeld_) break;
                queue(PointerEvent::Kind::Move, mapping_.FromWindowPoint(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                if (fingerHeld_ || mouseHeld_) break;
                fingerHeld_ = true;
                finger_ = e.tfinger.fingerId;
                queue(PointerEvent::Kind::Down, mapping_.FromFingerFraction(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERMOTION:
                if (fingerHeld_ && e.tfinger.fingerId == finger_)
                    queue(PointerEvent::Kind::Move, mapping_.FromFingerFraction(e.tfinger.x, e.tfinger.y));
                break;
            case SDL_FINGERUP:
                if (!fingerHeld_ || e.tfinger.fingerId != finger_) break;
                fingerHeld_ = false;
                queue(PointerEvent::Kind::Up, mapping_.FromFingerFraction(e.tfinger.x, e.tfinger.y));
                break;
            default:
                break;
        }
    }
    return actions;
}

void SdlWindow::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
