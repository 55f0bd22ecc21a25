/*
 * Opens a window with an OpenGL context, turns SDL's events into game input and window actions,
 * and shows finished frames. Open works in a fixed order (display check, video subsystem, window,
 * context, sizes, controllers), and a failure after the object exists leaves the cleanup to the
 * destructor. Poll offers each event to the controllers first and sorts the rest itself. The sizes
 * held in mapping_ turn mouse and finger positions into game points, so they are reread when the
 * window changes. Two held flags keep mouse and finger from acting as the pointer at the same
 * time.
 */
#include "engine/platform/SdlWindow.h"

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/core/Input.h"
#include "engine/platform/GlApi.h"
#include "engine/platform/SdlWindowPlacement.h"

namespace engine {
namespace {

#ifdef __EMSCRIPTEN__
// In a page the canvas is the display. The page sizes it (and caps its pixel ratio), so SDL
// neither resizes it nor scales it for the screen; the context is WebGL2, OpenGL ES 3.0.
constexpr bool kInPage = true;
#else
constexpr bool kInPage = false;
#endif

// A variable that is set but empty counts as no display.
bool HasDisplay() {
    if (kInPage) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// A display whose bounds cannot be read is left out, so the list can be shorter than SDL's count,
// or empty.
std::vector<DesktopRect> UsableDisplays() {
    std::vector<DesktopRect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({{r.x, r.y}, {r.w, r.h}});
    }
    return displays;
}

// The remembered place when it still fits a display, else portrait on the first display.
DesktopRect ChoosePlace(const WindowPlace* remembered, const glm::ivec2* fixedSize) {
    const std::vector<DesktopRect> displays = UsableDisplays();
    // With no display listed, a 540 x 1067 area stands in: nine tenths of 1067 is about 960, and
    // 9:16 of that is 540 wide, the default size of WindowPlace.
    const DesktopRect first = displays.empty() ? DesktopRect{{0, 0}, {540, 1067}} : displays.front();
    // A fixed size skips the fit test and is centred as it is. On a 1920 x 1080 area at 0,0 a 540
    // x 960 window lands at (1380 / 2, 120 / 2) = (690, 60).
    if (fixedSize) {
        DesktopRect r{{0, 0}, *fixedSize};
        r.position = first.position + (first.size - r.size) / 2;
        return r;
    }
    if (remembered) {
        const DesktopRect r{remembered->position, remembered->size};
        if (FitsOnADisplay(r, displays)) return r;
    }
    return FitPortrait(first);
}

// The keys the game itself reads (the window's own keys, P, F11 and F12, are not among them).
std::optional<Key> GameKey(SDL_Keycode sym) {
    // Escape and M are mapped here although Poll also reports them as actions, so one press can
    // produce both.
    switch (sym) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_m:
            return Key::M;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Rows must be tightly packed at four bytes a pixel, so a 64 pixel wide icon has a stride of 256.
// RGBA32 names the byte order in memory, whatever the machine's endianness.
void SdlWindow::SetIcon(const std::uint8_t* rgba, int width, int height) {
    // SDL reads the pixels without keeping them; the surface only borrows them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32);
    // Without a surface the window keeps the icon it has.
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

WindowPlace SdlWindow::place() const {
    WindowPlace p;
    SDL_GetWindowPosition(window_, &p.position.x, &p.position.y);
    SDL_GetWindowSize(window_, &p.size.x, &p.size.y);
    return p;
}

// The desktop fullscreen flag contains the plain fullscreen bit, so a nonzero result covers either
// kind.
bool SdlWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlWindow::ToggleFullscreen() { SetFullscreen(!fullscreen()); }

// The current state is asked of SDL rather than stored, so it cannot drift from the window's own.
// The sizes are reread at once, so drawing and pointer mapping need not wait for the size event.
void SdlWindow::SetFullscreen(bool on) {
    if (on == fullscreen()) return;
    SDL_SetWindowFullscreen(window_, on ? static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP) : 0u);
    RefreshSizes();
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, const WindowPlace* remembered,
                                           const glm::ivec2* fixedSize, std::string* error) {
    if (!HasDisplay()) {
        *error = "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("the video system does not start: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once the subsystems run, because the destructor quits them. Each early return
    // below destroys this object, and the destructor skips a window or context that is still null.
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kInPage ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kInPage ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Touch reaches the game as finger events; the mouse copies SDL makes of them would double it.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The reverse copies are off too, or a mouse press would also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const DesktopRect at = ChoosePlace(remembered, fixedSize);
    const Uint32 sizing = kInPage ? 0u : static_cast<Uint32>(SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    w->window_ =
        SDL_CreateWindow(title.c_str(), at.position.x, at.position.y, at.size.x, at.size.y, SDL_WINDOW_OPENGL | sizing);
    if (!w->window_) {
        *error = std::string("the window cannot be created: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // A page is drawn on the browser's own animation frames, which follow the screen.
    w->vsync_ = kInPage || SDL_GL_SetSwapInterval(1) == 0;
    w->RefreshSizes();
    w->pads_ = std::make_unique<SdlPads>();
    return w;
}

// The controllers are closed by hand because members are destroyed only after this body, when SDL
// may already have quit. The context goes before the window it was made for.
SdlWindow::~SdlWindow() {
    pads_.reset();
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // With every subsystem closed SDL still holds its hints and D-Bus link until SDL_Quit.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// The two sizes differ on a high-DPI screen: a 540 x 960 window at scale 2 has a 1080 x 1920
// drawable. Mouse events use the first and rendering the second.
void SdlWindow::RefreshSizes() {
    SDL_GetWindowSize(window_, &mapping_.windowSize.x, &mapping_.windowSize.y);
    SDL_GL_GetDrawableSize(window_, &mapping_.drawableSize.x, &mapping_.drawableSize.y);
}

WindowActions SdlWindow::Poll(InputState& input, bool pointerBlocked) {
    WindowActions actions;
    // The page resizes the canvas without telling SDL.
    if (kInPage) RefreshSizes();
    SDL_Event e;
    // While the pointer is blocked, Down and Move are dropped but Up still passes, so a press
    // begun before the block can end. With several presses in one poll, pressedAt keeps the last.
    auto queue = [&](PointerEvent::Kind kind, glm::vec2 at) {
        if (kind == PointerEvent::Kind::Down) actions.pressedAt = at;
        if (!pointerBlocked || kind == PointerEvent::Kind::Up) input.Queue({kind, at});
    };
    while (SDL_PollEvent(&e)) {
        // True means the event was a controller's and is finished with. Start sets the same flag
        // as P, and since it is set rather than flipped, both in one poll still ask for one
        // toggle.
        if (pads_ && pads_->Handle(e, input, pointerBlocked, &actions.togglePause)) continue;
        switch (e.type) {
            case SDL_QUIT:
                actions.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) actions.focusLost = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
                    RefreshSizes();
                // SDL sends SIZE_CHANGED for every change of size, with RESIZED in addition when
                // the change came from outside, so testing the former is enough here.
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    actions.moved = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Dropping repeats gives a held key one press and one release; otherwise holding P
                // or F11 would keep toggling.
                if (e.key.repeat) break;
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keycode sym = e.key.keysym.sym;
                // Alt+Enter is the window's, as F11 is: the game never sees that Enter.
                const bool altEnter = (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT);
                if (altEnter) {
                    if (down) ToggleFullscreen();
                    break;
                }
                // These actions are set on the press and ignore pointerBlocked, which limits only
                // what is queued for the game below.
                if (down && sym == SDLK_p) actions.togglePause = true;
                if (down && sym == SDLK_ESCAPE) actions.escape = true;
                if (down && sym == SDLK_m) actions.mute = true;
                if (down && sym == SDLK_F11) ToggleFullscreen();
                if (down && sym == SDLK_F12) actions.screenshot = true;
                if (const std::optional<Key> key = GameKey(sym); key && (!pointerBlocked || !down))
                    input.QueueKey({*key, down});
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
                // Set before the filters, so a right click, or a second finger in the finger case,
                // counts as a click without moving the pointer.
                actions.clicked = true;
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerHeld_) break;
                mouseHeld_ = true;
                queue(PointerEvent::Kind::Down, mapping_.FromWindowPoint(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // Needs a press that was accepted: a button that went down while a finger held the
                // pointer has its release ignored as well.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
                mouseHeld_ = false;
                queue(PointerEvent::Kind::Up, mapping_.FromWindowPoint(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // Motion is queued with no button held too, so the game can follow a hovering
                // mouse, but not while a finger is the pointer.
                if (e.motion.which == SDL_TOUCH_MOUSEID || fingerHeld_) break;
                queue(PointerEvent::Kind::Move, mapping_.FromWindowPoint(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
                actions.clicked = true;
                // The first finger owns the pointer until it lifts. If finger 5 is down and 7
                // joins, 7 is ignored, and after 5 lifts 7 must be lifted and pressed again to
                // count.
                if (fingerHeld_ || mouseHeld_) break;
                fingerHeld_ = true;
                finger_ = e.tfinger.fingerId;
                // SDL gives finger positions as fractions of the window from 0 to 1, not in window
                // points like the mouse, hence the other conversion.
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
